#ifndef YK_CONFIG_FRAME_CLABELLEFT_H
#define YK_CONFIG_FRAME_CLABELLEFT_H

#include "Public/Overlay/CLabel.h"

namespace YKConfig {

// The caption of a form row: left-aligned, vertically centred, and cut at
// the library label's 150 pixels so the captions of a page line up.
class CLabelLeft : public CLabel {
    Q_OBJECT

public:
    explicit CLabelLeft(QWidget* parent = nullptr);
};

}  // namespace YKConfig

#endif
