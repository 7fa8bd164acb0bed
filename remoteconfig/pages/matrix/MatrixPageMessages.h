#ifndef YK_CONFIG_PAGES_MATRIX_MATRIXPAGEMESSAGES_H
#define YK_CONFIG_PAGES_MATRIX_MATRIXPAGEMESSAGES_H

#include <QString>

class QWidget;

namespace YKConfig {

// The boxes the matrix pages show over themselves: their own information
// texts, and what they say when the matrix model could not read or write a
// record for them.
namespace MatrixPageMessages {

// `text` (already translated by the page) in an information box over the
// page.
void Inform(QWidget* page, const QString& text);

// After a matrix model read returned false: the model keeps no error of its
// own, so the SDK's last error (or, without a login, the call order error)
// becomes the library's for the message.
void RecordReadError(int loginId);
// "Get <what> failed." with the error's text, in an error box over the page.
void ShowReadFailure(QWidget* page, const QString& what);
// "Apply failed!" in an information box over the page.
void ShowApplyFailed(QWidget* page);

}  // namespace MatrixPageMessages

}  // namespace YKConfig

#endif
