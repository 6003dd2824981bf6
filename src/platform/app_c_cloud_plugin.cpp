/*
 * Answers each plug-in call with one log line and keeps nothing, so the calls may come in any
 * order, with or without a key.
 */
#include "platform/app_c_cloud_plugin.h"

#include "engine/log.h"

void AppCCloudPlugin::setOptions(int options) { eng::log("vendor plug-in: options %d", options); }

// The key itself is not logged.
void AppCCloudPlugin::setMK_iOS(const std::string& key) {
  eng::log("vendor plug-in: key set (%zu characters)", key.size());
}

void AppCCloudPlugin::start() { eng::log("vendor plug-in: not available on the desktop"); }

void AppCCloudPlugin::Ad::showCutinFinish() { eng::log("vendor plug-in: no exit advertisement on the desktop"); }
