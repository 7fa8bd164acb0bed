#ifndef KELO_UI_PUBLIC_CPROGRAMPROVIDER_H
#define KELO_UI_PUBLIC_CPROGRAMPROVIDER_H

#include "Public/Base/CWidgetProvider.h"

// The program's answers to what the code it shares with the library needs:
// the client configuration's codecs, the core's notion of the program's
// folder, and the customisation file's texts; and what the widget library
// needs of the program's own classes.
class CProgramProvider : public CWidgetProvider {
public:
    QTextCodec* GetLocaleCodec() const override;
    QTextCodec* GetDeviceCodec() const override;
    QString GetTargetFolder() const override;
    std::optional<QByteArray> GetCustomText(CustomText which) const override;
    std::optional<QLocale> GetLanguageLocale() const override;
    void WriteSnapshotLog(const QString& text) const override;
    void WriteErrorLog(const std::string& text) const override;
    std::optional<unsigned short> GetSoundVolume() const override;
    bool IsDeviceTypeQR4712(int deviceType) const override;

    // Installs the program's one provider; called at start, before other
    // threads run.
    static void Install();
};

#endif
