#pragma once
// A fresh writable folder for one test, so the local database starts absent; the previous writable folder
// comes back afterwards. The test must leave no connection open (checked on destruction).
//
// applyBuildScripts() runs the real scripts of Resources/init the way the database builder does: every
// version of "init/version.txt" in file order, each in one transaction, its ddl_0, ddl_1... then dml_0,
// dml_1... files with every line break removed (no space put in its place), each run as one script.
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace testsupport {

class TempDatabase {
 public:
  explicit TempDatabase(bool build = true);
  ~TempDatabase();
  TempDatabase(const TempDatabase&) = delete;
  TempDatabase& operator=(const TempDatabase&) = delete;

  const TempFolder& folder() const { return folder_; }
  std::string dbPath() const;

 private:
  TempFolder folder_;
  std::string previous_;
};

// The non-empty entries of a version list asset ("init/version.txt"), line breaks removed.
std::vector<std::string> readVersionList(const std::string& asset);
// The asset text with every carriage return and line feed removed; empty when the asset is missing.
std::string readScript(const std::string& asset);
// Every script asset of a version, in the order the builder runs them.
std::vector<std::string> scriptAssets(const std::string& version);
void applyBuildScripts(const std::string& version);
void applyBuildScripts();

// The first column of the first row as a number (-1 when there is no row), or of every row as text.
long long queryInt(const std::string& sql);
std::vector<std::string> queryTexts(const std::string& sql, int column = 0);

}  // namespace testsupport
