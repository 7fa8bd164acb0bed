#ifndef KELO_UI_ORBIS_CORBISCOMEBACKDLG_H
#define KELO_UI_ORBIS_CORBISCOMEBACKDLG_H

#include <QString>

#include <memory>
#include <string>

#include "Public/Dialog/CBaseDialog.h"
#include "orbis/UiORBIS_DEVICE_INFO.h"

class Ui_COrbisComebackDlg;

// Resets the password of a found device through the search library, by
// the device's ability bits: a new password proven by a key file (bit 6),
// the default password proven by a key file (bit 5), or the default
// password proven by a security code (neither). It keeps its own copy of
// the device's record.
class COrbisComebackDlg : public CBaseDialog {
    Q_OBJECT

public:
    enum Mode { NewPasswordByKey, DefaultByKey, DefaultByCode };
    // The key file path goes into a field of this many bytes, terminator
    // included.
    static constexpr int kKeyPathBytes = 260;

    COrbisComebackDlg(QWidget* parent, UiORBIS_DEVICE_INFO* info);
    ~COrbisComebackDlg() override;

    static Mode ModeOf(uint8_t ability);
    Mode GetMode() const { return m_mode; }
    QString KeyFilePath() const { return m_keyFilePath; }

    void ShowLevelInfo(int level);
    int GetDeviceInfo(const char* serial, unsigned int command, void* in, unsigned int inSize, void* out,
                      unsigned int outSize);

public slots:
    void OnComebackinfo();
    void OnExportFile();
    void OnImportFile();
    void OnTextChanged(const QString& strText);

private:
    // A toast at the bottom right of the screen, over the search dialog.
    void Toast(const QString& text);
    void ResetByKey(bool withPassword);
    std::string Serial() const;

    std::unique_ptr<Ui_COrbisComebackDlg> m_ui;
    UiORBIS_DEVICE_INFO m_info;
    Mode m_mode;
    QString m_keyFilePath;
};

#endif
