#ifndef YK_CONFIG_PAGES_MATRIX_MATRIXPAGEMESSAGES_H
#define YK_CONFIG_PAGES_MATRIX_MATRIXPAGEMESSAGES_H

#include <QString>

class QWidget;

namespace YKConfig {

class CMatrix;
class CPageContext;

// What the matrix pages share of their context: the matrix session, the
// boxes they show over themselves with their own information texts, and
// what they say when the matrix model could not read or write a record for
// them.
namespace MatrixPageMessages {

// The context's matrix session; in a process without one, a session never
// logged in, whose every call fails as the matrix's would without a login.
CMatrix& MatrixOf(const CPageContext& context);

// `text` (already translated by the page) in an information box over the
// page.
void Inform(const CPageContext& context, QWidget* page, const QString& text);

// After a matrix model read returned false: the model keeps no error of its
// own, so the SDK's last error (or, without a login, the call order error)
// becomes the library's for the message.
void RecordReadError(const CPageContext& context, int loginId);
// "Get <what> failed." with the error's text, in an error box over the page.
void ShowReadFailure(const CPageContext& context, QWidget* page, const QString& what);
// "Apply failed!" in an information box over the page.
void ShowApplyFailed(const CPageContext& context, QWidget* page);

}  // namespace MatrixPageMessages

}  // namespace YKConfig

#endif
