#ifndef KELO_UI_BUSINESSRELATED_SENDEMAIL_H
#define KELO_UI_BUSINESSRELATED_SENDEMAIL_H

#include <QString>
#include <QStringList>

class QWidget;

// Mails the subject, the body and the files to the receiver of the client's
// e-mail settings and tells the operator how it went (a toast, and an event
// row on failure) and the operation log. Blocks the GUI thread until the
// SMTP exchange is over.
void SendEmail(QString subject, QString body, QStringList files, QWidget* parent);

#endif
