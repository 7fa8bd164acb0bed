#ifndef KELO_TOOLS_KELOSITE_CSITEBUILDER_H
#define KELO_TOOLS_KELOSITE_CSITEBUILDER_H

#include <string>
#include <vector>

#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "Public/CHandle.h"

// Fills an installation folder for the program, the demo and the
// benchmarks: a fresh "DerUze.db", the simulated world it runs against
// ("Scenario.json") and the key file of its stored passwords
// ("secrets.key"), all in the folder. Every device of the world is added as
// the add-device dialogs add one, logged in, with a group of its own that
// holds its cameras; the world's storage servers join the storage server
// list.
class CSiteBuilder {
public:
    enum class Source { Demo, File, Generated };

    struct Options {
        std::string folder;
        Source source = Source::Demo;
        std::string scenarioFile;  // Source::File
        int devices = 0;           // Source::Generated
        int channels = 0;          // per generated device, 1 to 320
        // The database the fresh one is copied from.
        std::string templateDB;
        // Registered, and logged in once, when not empty.
        std::string superUser;
        std::string superPassword;
        bool autoLogin = false;
    };

    struct Report {
        int devices = 0;
        int loggedIn = 0;  // of the devices
        int servers = 0;   // storage servers of the world
        int groups = 0;
        int cameras = 0;
        // One line per device that could not be added or logged in.
        std::vector<std::string> problems;
        // Devices added that wait for their activation: a new camera refuses
        // every login until the operator sets its first password, which the
        // demo means to show, so they are no problem of the site.
        std::vector<std::string> awaitingActivation;
    };

    static constexpr const char* kDatabase = "DerUze.db";
    static constexpr const char* kScenario = "Scenario.json";
    static constexpr const char* kKeyFile = "secrets.key";

    // A world of `devices` recorders with `channels` cameras each at
    // 10.x.y.z addresses: analog channels first, up to 64, then IP channels
    // whose cameras are not part of the world (they stay offline).
    static std::string GeneratedScenario(int devices, int channels);

    // The demo's own maps, into "Maps/" of the folder (ending in "/"): a floor
    // plan for the first group with its cameras as hot spots, and two hot
    // regions leading to the maps of the next two groups, which show their
    // own cameras. Problems are added to the report. The managers run.
    static void AddDemoMaps(const std::string& folder, const std::vector<Kelo7310::CHandle<Kelo7310::CGroup>>& groups,
                            Report* report);

    // False with a reason when the folder, the template, the scenario or
    // the core's start fails; devices that fail are reported, not fatal.
    static bool Build(const Options& options, Report* report, std::string* error);
};

#endif
