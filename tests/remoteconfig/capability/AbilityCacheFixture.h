/*
 * Gives a test its own cache root by pointing the process-wide executable folder at a temporary
 * one, and back at the process's folder afterwards. Cache classes find the root through that
 * setting, without being handed a path. The helpers go to the disk through Qt, so tests can lay
 * out and check folders independently of those classes.
 */
#ifndef KELO_TESTS_REMOTECONFIG_CAPABILITY_ABILITYCACHEFIXTURE_H
#define KELO_TESTS_REMOTECONFIG_CAPABILITY_ABILITYCACHEFIXTURE_H

// A capability cache beside a pretend executable in a temporary folder.

#include "ProcessFolder.h"
#include "TestDir.h"
#include "GetCurExeDir.h"
#include "cache/AbilityPath.h"
#include "Zul.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <string>
#include <vector>

namespace abilitycache {

class AbilityCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        YKConfig::SetCurExeDir(Exe());
        // Read after the executable folder is set, because the root follows from it.
        m_root = YKConfig::GetAbilityPath();
        ASSERT_EQ(m_root, Exe() + "/Abilities/");
    }
    void TearDown() override { YKConfig::SetCurExeDir(kelotest::ProcessFolder()); }

    // Without a trailing "/".
    std::string Exe() const { return m_exe.Path().substr(0, m_exe.Path().size() - 1); }
    const std::string& Root() const { return m_root; }

    // A failed ASSERT leaves only this helper; the calling test runs on, marked as failed.
    static void Write(const std::string& path, const std::string& text) {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    static bool Exists(const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); }
    static std::string Read(const std::string& path) {
        QFile file(QString::fromStdString(path));
        // The marker text tells a file that cannot be opened from an empty one, which gives "".
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<missing>");
    }
    // The entries of a folder, sorted.
    static std::vector<std::string> List(const std::string& path) {
        std::vector<std::string> names;
        // Hidden entries count, so leftovers with a leading dot show up. The order is
        // case-sensitive: "Serial.xml" comes before "old.mark".
        for (const QString& name :
             QDir(QString::fromStdString(path))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
            names.push_back(name.toStdString());
        }
        return names;
    }
    // A device folder as the writer leaves it: the mark and the documents.
    void MakeFolder(const std::string& serial, const std::vector<std::string>& files) {
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Root() + serial)));
        for (const std::string& name : files) {
            // "k1.mark" gets "k1" and a newline; a bare ".mark" has no key before it and is filled
            // as a document.
            Write(Root() + serial + "/" + name, name.size() > 5 && name.substr(name.size() - 5) == ".mark"
                                                    ? name.substr(0, name.size() - 5) + "\n"
                                                    : "<doc/>");
        }
    }

private:
    kelotest::TestDir m_exe;
    std::string m_root;
};

}  // namespace abilitycache

#endif
