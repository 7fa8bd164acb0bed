// KeloSite FOLDER [--demo | --scenario FILE | --devices N --channels M]
//                 [--super-user NAME] [--auto-login]
//
// Builds an installation in FOLDER (see CSiteBuilder). The super user's
// password is read from standard input, one line, so that it never stands
// in a command line or a process list.

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>

#include "CSiteBuilder.h"

namespace {

// Returns 2, the exit code for a wrong call, so main can return it directly; a failed build gives
// 1.
int Usage(const char* problem) {
    std::fprintf(stderr,
                 "%s\nusage: KeloSite FOLDER [--demo | --scenario FILE | --devices N --channels M]\n"
                 "                [--super-user NAME] [--auto-login]\n"
                 "The super user's password is read from standard input.\n",
                 problem);
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    CSiteBuilder::Options options;
    // Looked for beside the executable, whatever the working directory; --template replaces it.
    options.templateDB =
        (QCoreApplication::applicationDirPath() + QStringLiteral("/maintain/DerUze.db.benchmark")).toStdString();
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // An option that needs a value but stands last matches none of the branches below and ends
        // as "unknown or incomplete". A value is taken as it stands, so "--scenario --demo" reads
        // a file called "--demo".
        const bool hasValue = i + 1 < args.size();
        bool ok = true;
        if (arg == QLatin1String("--demo")) {
            options.source = CSiteBuilder::Source::Demo;
        } else if (arg == QLatin1String("--scenario") && hasValue) {
            options.source = CSiteBuilder::Source::File;
            options.scenarioFile = args[++i].toStdString();
        } else if (arg == QLatin1String("--devices") && hasValue) {
            options.source = CSiteBuilder::Source::Generated;
            // This option selects the generated source, whereas --channels merely stores its
            // number. Of --demo, --scenario and --devices the last one given decides the source.
            options.devices = args[++i].toInt(&ok);
        } else if (arg == QLatin1String("--channels") && hasValue) {
            options.channels = args[++i].toInt(&ok);
        } else if (arg == QLatin1String("--super-user") && hasValue) {
            options.superUser = args[++i].toStdString();
        } else if (arg == QLatin1String("--auto-login")) {
            options.autoLogin = true;
        } else if (arg == QLatin1String("--template") && hasValue) {
            options.templateDB = args[++i].toStdString();
        } else if (!arg.startsWith(QLatin1String("--")) && options.folder.empty()) {
            // Reached just while the folder is still empty, so a second plain argument is refused
            // as an unknown option.
            options.folder = arg.toStdString();
        } else {
            return Usage(("unknown or incomplete option " + arg.toStdString()).c_str());
        }
        if (!ok) {
            // arg still refers to the option although i has moved on to its value: "--devices x"
            // reports "not a number after --devices".
            return Usage(("not a number after " + arg.toStdString()).c_str());
        }
    }
    if (options.folder.empty()) {
        return Usage("no folder given");
    }
    // Read after all options are parsed, so a wrong command line is refused without waiting for
    // input. Without --super-user, standard input is not touched.
    if (!options.superUser.empty() && !std::getline(std::cin, options.superPassword)) {
        return Usage("the super user's password was expected on standard input");
    }
    // getline removes the "\n" but not the "\r" of a Windows line end, which would otherwise
    // become the password's last character.
    if (!options.superPassword.empty() && options.superPassword.back() == '\r') {
        options.superPassword.pop_back();
    }

    CSiteBuilder::Report report;
    std::string error;
    if (!CSiteBuilder::Build(options, &report, &error)) {
        std::fprintf(stderr, "KeloSite: %s\n", error.c_str());
        return 1;
    }
    // Problems go to standard error but leave the exit code at 0, because the site itself was
    // built. Devices awaiting activation are listed on standard output with the summary.
    for (const std::string& problem : report.problems) {
        std::fprintf(stderr, "KeloSite: %s\n", problem.c_str());
    }
    for (const std::string& name : report.awaitingActivation) {
        std::printf("%s: added; it waits for activation (set its first password in the device search)\n", name.c_str());
    }
    std::printf("%s: %d devices (%d logged in), %d groups, %d cameras, %d storage servers\n", options.folder.c_str(),
                report.devices, report.loggedIn, report.groups, report.cameras, report.servers);
    return 0;
}
