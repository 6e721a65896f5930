/*
 * Registers the activity methods first and lets every service install its own handlers afterwards.
 * The order matters because registering a class, name and signature again replaces the earlier
 * entry, so a handler installed before the general registration could be lost to it.
 */
#include "host/SimulatedServices.h"

#include "host/ActivityMethods.h"
#include "host/AdNetwork.h"
#include "host/AuthService.h"
#include "host/BillingStore.h"
#include "host/CloudStore.h"
#include "host/JavaHost.h"
#include "host/PhoneServices.h"
#include "host/SoundActivity.h"
#include "host/VrelCommands.h"

namespace host {

void installSimulatedServices(JavaHost& host) {
  registerActivityMethods(host);
  VrelCommands::getInstance().install(host);
  // The bonus ad and the TV's video are watched to the end.
  VrelCommands::getInstance().script("Ad01", {1});
  VrelCommands::getInstance().script("AdTV", {2});
  CloudStore::getInstance().install(host);
  AdNetwork::getInstance().install(host);
  BillingStore::getInstance().install(host);
  AuthService::getInstance().install(host);
  PhoneServices::getInstance().install(host);
  SoundActivity::getInstance().install(host);
}

}  // namespace host
