#include "ipc/IpcStrengthBar.h"

#include <array>

#include <QLabel>
#include <QPixmap>

#include "ipc/IpcPasswordRules.h"

namespace YKConfig {

void IpcStrengthBar::Show(int level, QLabel* first, QLabel* second, QLabel* third) {
    const std::array<QString, 3> pictures = IpcPasswordRules::SegmentPictures(level);
    QLabel* const segments[] = {first, second, third};
    for (size_t i = 0; i < pictures.size(); ++i) {
        segments[i]->setPixmap(QPixmap(pictures[i]));
    }
}

}  // namespace YKConfig
