#include "Public/DBProcess.h"

#include "Public/ClientConfigMgr.h"
#include "Log/logmodule.h"
#include "Public/CSingleton.h"
#include "Public/GuiUtility.h"
#include "Zul.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace qKelo7310 {

namespace {

std::atomic<int> g_dbProcessTimeoutMs{kExternalProgramTimeoutMs};

const char* const kDBProcessCompanions[] = {"-journal", "-wal", "-shm"};

// What an outside program wrote to its error output, for the log line of a
// failed run; cut, since a confused program may write a great deal.
std::string DBProcessErrorOutput(QProcess& process) {
    const QByteArray errors = process.readAllStandardError().left(512).trimmed();
    return errors.toStdString();
}

// Starts the program and waits for it within the time limit; a program
// still running at the limit is killed, so it cannot write on after the
// caller has moved on.
ExternalRunResult DBProcessRun(QProcess& process, const QString& program, const QStringList& arguments,
                               const QByteArray* input) {
    ExternalRunResult result;
    const int timeout = GetExternalProgramTimeout();
    process.start(program, arguments, QIODevice::ReadWrite);
    if (!process.waitForStarted(timeout)) {
        KELO_LOG(ERR, "[WBN][DBProcess] Unable to start %s: %s", program.toLocal8Bit().constData(),
                 process.errorString().toLocal8Bit().constData());
        return result;
    }
    if (input != nullptr) {
        process.write(*input);
    }
    process.closeWriteChannel();
    if (!process.waitForFinished(timeout)) {
        KELO_LOG(ERR, "[WBN][DBProcess] %s has not ended within %d ms; it is stopped.",
                 program.toLocal8Bit().constData(), timeout);
        process.kill();
        process.waitForFinished(timeout);
        result.state = ExternalRunState::TimedOut;
        return result;
    }
    if (process.exitStatus() != QProcess::NormalExit) {
        KELO_LOG(ERR, "[WBN][DBProcess] %s crashed. %s", program.toLocal8Bit().constData(),
                 DBProcessErrorOutput(process).c_str());
        result.state = ExternalRunState::Crashed;
        return result;
    }
    result.state = ExternalRunState::Exited;
    result.exitCode = process.exitCode();
    return result;
}

}  // namespace

int GetExternalProgramTimeout() { return g_dbProcessTimeoutMs.load(); }

void SetExternalProgramTimeout(int milliseconds) {
    g_dbProcessTimeoutMs.store(milliseconds > 0 ? milliseconds : kExternalProgramTimeoutMs);
}

QString GetDBToolPath() { return GetTargetPath() + Kelo7310::CSingleton<ClientConfigMgr>::Instance()->GetDBToolName(); }

int RunDBTool(const QStringList& arguments) {
    QProcess process;
    // The tool's output is not read; left in the pipe it would only grow.
    process.setStandardOutputFile(QProcess::nullDevice());
    const QString program = GetDBToolPath();
    const int timeout = GetExternalProgramTimeout();
    // The limit runs on the program's clock (a test steps past it); the
    // process is looked at in short slices meanwhile.
    const int sliceMs = 20;
    const uint64_t deadline = ZUL_GetTimeTick64() + static_cast<uint64_t>(timeout);
    process.start(program, arguments, QIODevice::ReadWrite);
    while (!process.waitForStarted(sliceMs)) {
        if (process.state() == QProcess::NotRunning || ZUL_GetTimeTick64() >= deadline) {
            KELO_LOG(ERR, "[WBN][DBProcess] Unable to start %s: %s", program.toLocal8Bit().constData(),
                     process.errorString().toLocal8Bit().constData());
            process.kill();
            return 0;
        }
    }
    process.closeWriteChannel();
    while (!process.waitForFinished(sliceMs) && process.state() != QProcess::NotRunning) {
        if (ZUL_GetTimeTick64() >= deadline) {
            // Killed, so it cannot write on after the caller has moved on.
            KELO_LOG(ERR, "[WBN][DBProcess] %s has not ended within %d ms; it is stopped.",
                     program.toLocal8Bit().constData(), timeout);
            process.kill();
            process.waitForFinished(-1);
            return 0;
        }
    }
    if (process.exitStatus() != QProcess::NormalExit) {
        KELO_LOG(ERR, "[WBN][DBProcess] %s crashed. %s", program.toLocal8Bit().constData(),
                 DBProcessErrorOutput(process).c_str());
        return 0;
    }
    const int exitCode = process.exitCode();
    if (exitCode != 1) {
        KELO_LOG(ERR, "[WBN][RunDBTool] %s %s ended with %d. %s", program.toLocal8Bit().constData(),
                 arguments.value(0).toLocal8Bit().constData(), exitCode, DBProcessErrorOutput(process).c_str());
    }
    return exitCode;
}

QString FindSQLiteShell() { return QStandardPaths::findExecutable(QStringLiteral("sqlite3")); }

ExternalRunResult RunSQLiteShell(const QString& database, const QByteArray& input, const QString& outputFile) {
    const QString shell = FindSQLiteShell();
    if (shell.isEmpty()) {
        KELO_LOG(ERR, "[WBN][RunSQLiteShell] No sqlite3 on the search path.");
        return ExternalRunResult();
    }
    QProcess process;
    if (outputFile.isEmpty()) {
        process.setStandardOutputFile(QProcess::nullDevice());
    } else {
        QFile output(outputFile);
        if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            !output.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            KELO_LOG(ERR, "[WBN][RunSQLiteShell] Unable to create %s.", outputFile.toLocal8Bit().constData());
            return ExternalRunResult();
        }
        output.close();
        process.setStandardOutputFile(outputFile, QIODevice::Truncate);
    }
    return DBProcessRun(process, shell, QStringList() << database, &input);
}

ExternalRunResult RunSQLiteShellFromFile(const QString& database, const QString& inputFile) {
    const QString shell = FindSQLiteShell();
    if (shell.isEmpty()) {
        KELO_LOG(ERR, "[WBN][RunSQLiteShell] No sqlite3 on the search path.");
        return ExternalRunResult();
    }
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardInputFile(inputFile);
    return DBProcessRun(process, shell, QStringList() << database, nullptr);
}

bool DBFileExists(const std::string& path) { return ZUL_AccessFile(path.c_str(), ZUL_ACCESS_EXIST) == 0; }

void RemoveDBCompanions(const std::string& path) {
    for (const char* suffix : kDBProcessCompanions) {
        const std::string companion = path + suffix;
        if (DBFileExists(companion)) {
            ZUL_DeleteFile(companion.c_str());
        }
    }
}

bool HasDBCompanions(const std::string& path) {
    for (const char* suffix : kDBProcessCompanions) {
        if (DBFileExists(path + suffix)) {
            return true;
        }
    }
    return false;
}

void RemoveDBFile(const std::string& path) {
    ZUL_DeleteFile(path.c_str());
    RemoveDBCompanions(path);
}

bool CopyDBFileOver(const std::string& source, const std::string& target) {
    if (ZUL_CopyFile(source.c_str(), target.c_str(), 0) != 0) {
        return false;
    }
    RemoveDBCompanions(target);
    return true;
}

std::string SetDBFileAside(const std::string& path, const std::string& tag) {
    const std::string stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")).toStdString();
    const std::string base = path + "." + tag + "-" + stamp;
    std::string target = base;
    for (int number = 2; DBFileExists(target) || HasDBCompanions(target); ++number) {
        target = base + "-" + std::to_string(number);
    }
    if (std::rename(path.c_str(), target.c_str()) != 0) {
        KELO_LOG(ERR, "[WBN][SetDBFileAside] Unable to move %s aside: %s", path.c_str(), std::strerror(errno));
        return std::string();
    }
    for (const char* suffix : kDBProcessCompanions) {
        const std::string companion = path + suffix;
        if (DBFileExists(companion) && std::rename(companion.c_str(), (target + suffix).c_str()) != 0) {
            // Left at the old name it would be played into whatever file
            // takes that name next.
            KELO_LOG(ERR, "[WBN][SetDBFileAside] Unable to move %s aside; it is removed.", companion.c_str());
            ZUL_DeleteFile(companion.c_str());
        }
    }
    KELO_LOG(ERR, "[WBN][SetDBFileAside] %s was moved to %s.", path.c_str(), target.c_str());
    return target;
}

bool MakeDBFilePrivate(const std::string& path) { return ::chmod(path.c_str(), S_IRUSR | S_IWUSR) == 0; }

}  // namespace qKelo7310
