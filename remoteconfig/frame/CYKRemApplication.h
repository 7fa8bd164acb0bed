#ifndef YK_CONFIG_FRAME_CYKREMAPPLICATION_H
#define YK_CONFIG_FRAME_CYKREMAPPLICATION_H

#include <QApplication>

namespace YKConfig {

// The application object the library makes for itself when its host has
// none. Widgets without a tool tip of their own show their text as one, so a
// caption cut by the library style can still be read in full.
class CYKRemApplication : public QApplication {
    Q_OBJECT

public:
    CYKRemApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Arial, sans serif, antialiased: the library's forms are laid out for it.
    static void SetAppFont();
};

}  // namespace YKConfig

#endif
