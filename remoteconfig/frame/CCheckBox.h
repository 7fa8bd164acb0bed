#ifndef YK_CONFIG_FRAME_CCHECKBOX_H
#define YK_CONFIG_FRAME_CCHECKBOX_H

#include <QCheckBox>

namespace YKConfig {

// A check box drawn with the library's own indicator images.
class CCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit CCheckBox(QWidget* parent = nullptr);
};

}  // namespace YKConfig

#endif
