/*
 * Builds the capture page as one string in memory and leaves the writing to the caller. The
 * closing lines go into a pre block, followed by one figure per capture in the order of the
 * vector. Text from the run passes through escaped(), while names used as link targets pass
 * through linkTo(), because markup and URLs need different encodings.
 */
#include "tools/player/CapturePage.h"

#include <cstdio>

namespace player {
namespace {

// The result also goes inside a double-quoted attribute, hence the quote case; single quotes are
// left alone, so attributes must keep using double ones. Output goes to a separate string, so the
// ampersand of an entity just written is not escaped again.
std::string escaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// A file name as a relative link: everything but letters, digits and "-._~" percent-encoded, so no name
// can reach outside the folder or start a scheme.
std::string linkTo(const std::string& file) {
  std::string out;
  // Unsigned, so that a byte from 128 up formats as two hex digits instead of a sign-extended
  // eight. Multi-byte characters are encoded byte by byte: a UTF-8 "é" becomes %C3%A9.
  for (unsigned char c : file) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      // Holds the percent sign, two digits and the terminating zero.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  // "." and ".." name folders, not files.
  if (out == "." || out == "..") out = "%2E" + out.substr(1);
  return out;
}

const char* kStyle =
    "body{font-family:sans-serif;margin:16px;background:#f4f1ec;color:#222}"
    "h1{font-size:20px;margin:0 0 8px}"
    "pre{background:#fff;border:1px solid #ccc;padding:8px;white-space:pre-wrap}"
    ".shots{display:flex;flex-wrap:wrap;gap:16px}"
    "figure{margin:0;width:190px}"
    "figure img{width:188px;height:auto;border:1px solid #888;display:block}"
    "figcaption{font-size:13px;margin-top:4px}"
    ".time{font-family:monospace;white-space:pre}";

}  // namespace

std::string capturePageHtml(const std::vector<CaptureEntry>& captures, const std::vector<std::string>& closing) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>wumbleton-play: " +
      std::to_string(captures.size()) + " captures</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n";
  html += "<h1>wumbleton-play: " + std::to_string(captures.size()) + " captures</h1>\n<pre class=\"closing\">";
  for (const std::string& line : closing) {
    // One trailing newline is cut before one is added, so lines with and without their own take a
    // single row each.
    html += escaped(!line.empty() && line.back() == '\n' ? line.substr(0, line.size() - 1) : line) + "\n";
  }
  html += "</pre>\n<div class=\"shots\">\n";
  for (const CaptureEntry& c : captures) {
    char number[16];
    // Pads to at least two digits: 3 gives "03", while 120 stays "120".
    std::snprintf(number, sizeof number, "%02d", c.number);
    const std::string link = linkTo(c.file);
    html += "<figure id=\"capture-" + std::string(number) + "\"><a href=\"" + link + "\"><img src=\"" + link +
            "\" alt=\"" + escaped(c.file) + "\"></a>\n<figcaption><b>" + number + "</b> <span class=\"time\">" +
            escaped(c.when) + "</span> scene " + escaped(c.scene) + "<br>" + escaped(c.shows) + "<br><a href=\"" +
            link + "\">" + escaped(c.file) + "</a></figcaption></figure>\n";
  }
  html += "</div>\n</body>\n</html>\n";
  return html;
}

}  // namespace player
