/*
 * Builds the about form inside a dialog of fixed test size and checks by geometry that picture,
 * captions, values and OK button follow each other from left to right, then checks a few texts.
 */
#include "Public/Dialog/CBaseDialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVariant>

#include "ui_pAboutWnd.h"

#include <gtest/gtest.h>

namespace {

TEST(AboutFormTest, LaysOutPictureCaptionsAndOk) {
    CBaseDialog dialog(nullptr, false, false, false, false, true);
    KeloUiForMac::Ui_pAboutWnd form;
    form.setupUi(dialog.GetSetUpUiWidget());
    dialog.resize(520, 200);
    dialog.show();
    // The layout has to run before any position is read.
    QApplication::processEvents();

    // The widgets may sit in different parents, so all are mapped to the dialog to be comparable.
    auto at = [&dialog](QWidget* widget) { return QRect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size()); };
    const QRect picture = at(form.label);
    const QRect captions[] = {at(form.label_5), at(form.label_7), at(form.label_9)};
    const QRect values[] = {at(form.label_6), at(form.label_8), at(form.label_10)};
    const QRect ok = at(form.m_pOkBtn);
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT(picture.right(), captions[i].left()) << i;
        EXPECT_LT(captions[i].right(), values[i].left()) << i;
        EXPECT_EQ(captions[0].left(), captions[i].left()) << i;
        if (i > 0) {
            EXPECT_LE(captions[i - 1].bottom(), captions[i].top()) << i;
        }
    }
    EXPECT_LT(values[2].right(), ok.left());
    // Together these two say that the button overlaps the third row in height, without asking for
    // equal tops.
    EXPECT_LT(ok.top(), captions[2].bottom());
    EXPECT_GT(ok.bottom(), captions[2].top());
    EXPECT_EQ(80, ok.width());
    EXPECT_EQ(60, picture.width());
    EXPECT_FALSE(form.label->pixmap(Qt::ReturnByValue).isNull());

    EXPECT_EQ(QStringLiteral("256"), form.label_10->text());
    EXPECT_EQ(QStringLiteral("Name:"), form.label_5->text());
    EXPECT_EQ(QStringLiteral("OK"), form.m_pOkBtn->text());
    EXPECT_FALSE(form.m_pRightsLabel->text().isEmpty());
}

}  // namespace
