#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace {

// A form naming a picture the resources lack draws nothing there and only
// complains on the console, so the gap goes unseen until someone looks.
TEST(FormPicturesTest, EveryPictureAProgramFormNamesIsShipped) {
    const QRegularExpression picture(QStringLiteral(R"re(:/?images/[^)"'<>\s]+\.(?:png|gif|jpg))re"));
    QStringList missing;
    int named = 0;
    QDirIterator forms(QStringLiteral(KELO_SOURCE_ROOT "/src/ui"), {QStringLiteral("*.ui")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (forms.hasNext()) {
        QFile form(forms.next());
        ASSERT_TRUE(form.open(QIODevice::ReadOnly)) << form.fileName().toStdString();
        const QString text = QString::fromUtf8(form.readAll());
        for (auto match = picture.globalMatch(text); match.hasNext();) {
            const QString path = match.next().captured(0);
            ++named;
            if (!QFile::exists(path)) {
                missing << form.fileName().section(QLatin1Char('/'), -1) + QStringLiteral(": ") + path;
            }
        }
    }
    EXPECT_GT(named, 0) << "the forms were not found";
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
