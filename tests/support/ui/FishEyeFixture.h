#ifndef KELO_TESTS_UI_FISHEYE_FISHEYEFIXTURE_H
#define KELO_TESTS_UI_FISHEYE_FISHEYEFIXTURE_H

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <string>

#include "ProcessFolder.h"
#include "FishEye/CutModeWidget.h"
#include "FishEye/FishEyeConfig.h"
#include "FishEye/ViewController.h"
#include "FishEye/ViewWidget.h"
#include "Public/KeloUtility.h"

namespace kelotest {

// A play window as the fisheye window sees it: the picture time by name.
class FakePlayWindow : public QWidget {
    Q_OBJECT

public:
    Q_INVOKABLE QString getOSDTime() const { return QStringLiteral("2026-12-17 20:30:00"); }
};

// The fisheye window's class-wide state starts empty, and its settings
// file lies in a folder of the test's own.
class FishEyeState {
public:
    FishEyeState() {
        Kelo7310::SetCurExeDir(m_folder.path().toStdString());
        Clear();
    }
    ~FishEyeState() {
        Clear();
        Kelo7310::SetCurExeDir(kelotest::ProcessFolder());
    }

    static void Clear() {
        ViewController::ptzDataMap().clear();
        CutModeWidget::m_allConfigMap.clear();
        ViewWidget::viewList().clear();
        ViewWidget::setMainPort(-1);
        ViewWidget::setCameraID(65535);
        ViewWidget::setSelected(-1);
        ViewWidget::setChannel(0xFFFFFFFFu);
        ViewWidget::setViewMode(QString());
        ViewWidget::setCutModeWidget(nullptr);
    }

    QString IniPath() const { return m_folder.path() + QStringLiteral("/default.ini"); }
    bool IniExists() const { return QFile::exists(IniPath()); }
    // Writes the file as given.
    void WriteIni(const QByteArray& text) const {
        QFile file(IniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    QByteArray ReadIni() const {
        QFile file(IniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QVariant Value(const QString& key) const { return QSettings(IniPath(), QSettings::IniFormat).value(key); }

private:
    QTemporaryDir m_folder;
};

}  // namespace kelotest

#endif
