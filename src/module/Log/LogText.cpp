#include "Log/LogText.h"

#include <stdarg.h>

#include <QByteArray>
#include <QString>
#include <QTextCodec>

namespace {

QTextCodec* LogTextCodec() {
    // Looked up once; Qt's codecs live as long as the process.
    static QTextCodec* const codec = QTextCodec::codecForName("GBK");
    return codec;
}

}  // namespace

std::string LogText(const char* text) {
    if (!text || !*text) {
        return std::string();
    }
    QTextCodec* const codec = LogTextCodec();
    if (!codec) {
        return text;  // a Qt without the code page: the text as written
    }
    const QByteArray bytes = codec->fromUnicode(QString::fromUtf8(text));
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

int WriteLogText(log_level level, const char* file, int line, const char* format, ...) {
    // A line that is not written costs no conversion; the text is still
    // handed on so that WriteLog gives its result for it.
    LogService& service = GetLogService();
    const bool wanted = format && static_cast<int>(level) <= service.m_nLevel &&
                        (service.m_bStdoutOn || service.m_bDebugOn || service.m_bFileOn);
    // The code page's double bytes never include "%", so the converted
    // format holds the same conversions as the one the compiler checked.
    // Like WriteLog this never throws (callers log from catch blocks and
    // from the SDK's callbacks): a text that cannot be converted for want
    // of memory is a line that could not be formatted.
    std::string converted;
    if (wanted) {
        try {
            converted = LogText(format);
        } catch (...) {
            return -7;
        }
    }
    va_list args;
    va_start(args, format);
    const int result = VWriteLog(level, file, line, wanted ? converted.c_str() : format, args);
    va_end(args);
    return result;
}
