#ifndef YK_CONFIG_PAGES_IMAGE_CIMAGEQUALITYROWS_H
#define YK_CONFIG_PAGES_IMAGE_CIMAGEQUALITYROWS_H

#include <utility>
#include <vector>

#include "image/ImageQualityRules.h"

class QGridLayout;
class QWidget;
class Ui_ImageQualityCfg;

namespace YKConfig {

// The encoding page's form as rows: the label and field of each row the
// rules name, the changes the rules decide put onto them, and the two grids
// laid out anew from the rows shown. The rules say what; this says which
// widgets.
class CImageQualityRows {
public:
    // `form` is the widget the form is built on: a row counts as shown when
    // it is visible there.
    CImageQualityRows(const Ui_ImageQualityCfg& ui, QWidget* form) : m_ui(ui), m_form(form) {}

    QWidget* Label(ImageQualityRules::ERow row) const;
    QWidget* Field(ImageQualityRules::ERow row) const;
    void Apply(const ImageQualityRules::SRowChanges& changes) const;
    // Takes every item out of the grid (the widgets stay as they are) and
    // places the shown rows of `order` two a row; `pairs` holds them while
    // they are placed.
    void Arrange(QGridLayout* grid, const std::vector<ImageQualityRules::ERow>& order,
                 std::vector<std::pair<QWidget*, QWidget*>>& pairs) const;

private:
    const Ui_ImageQualityCfg& m_ui;
    QWidget* m_form;
};

}  // namespace YKConfig

#endif
