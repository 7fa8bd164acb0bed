#ifndef KELO_UI_PUBLIC_VALIDATOR_CREGEXPVALIDATOR_H
#define KELO_UI_PUBLIC_VALIDATOR_CREGEXPVALIDATOR_H

#include "Public/GuiTextCodec.h"

#include <QRegExp>
#include <QRegExpValidator>

#include <type_traits>

class QTextCodec;

KELO_WIDGET_NS_BEGIN

// Keeps a text within a number of bytes in the code page it will be sent or
// stored in, since callers copy it into fixed-size fields. QRegExp stays at
// this interface because the pages hand their patterns over in that form.
//
// The program reads the pattern as a list of forbidden characters: each
// match is removed. The library gives the pattern its ordinary meaning
// within the limit. Both then remove characters before the cursor until the
// bytes fit, so a paste can neither carry a forbidden character nor overflow.
class CRegExpValidator : public QRegExpValidator {
    Q_OBJECT

public:
    // The limit in bytes (-1: none) and the pattern ".*".
    CRegExpValidator(int maxLength, QObject* parent);
    // No limit.
    CRegExpValidator(const QRegExp& regExp, QObject* parent);
    CRegExpValidator(int maxLength, const QRegExp& regExp, QObject* parent);

    // Bytes are counted in the device code page once a codec is set (only
    // whether one is set matters), before that in the client's locale code
    // page. The program sets it on its own edits; both binaries set it
    // through CDeviceRegExpValidator.
    template <KeloBuild B = kKeloBuild, std::enable_if_t<B == KeloBuild::Program, int> = 0>
    void InitValidator() {
        m_codec = KELO_GUI_NS::GetGuiTextCodec();
    }
    void SetTextCodec(QTextCodec* codec) { m_codec = codec; }

    int MaxLength() const { return m_maxLength; }

    State validate(QString& text, int& pos) const override;

private:
    int ByteLength(const QString& text) const;

    int m_maxLength;
    QTextCodec* m_codec = nullptr;
};

KELO_WIDGET_NS_END

#endif
