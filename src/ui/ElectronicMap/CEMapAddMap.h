#ifndef KELO_UI_ELECTRONICMAP_CEMAPADDMAP_H
#define KELO_UI_ELECTRONICMAP_CEMAPADDMAP_H

#include <QString>

#include <memory>

#include "Public/Dialog/CBaseDialog.h"

namespace KeloUiForMac {
class Ui_CEMapInputInfo;
}

// "Map Information": the name and picture file of a group's map, for adding
// and for changing it. It stores nothing; the page reads the two values back
// once it is accepted.
class CEMapAddMap : public CBaseDialog {
    Q_OBJECT

public:
    explicit CEMapAddMap(QWidget* parent);
    ~CEMapAddMap() override;

    void SetMapName(QString name);
    void SetMapFilePath(QString path);
    // Trimmed.
    QString GetMapName() const;
    QString GetMapFilePath() const;

public slots:
    void ClickedOKBtn();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<KeloUiForMac::Ui_CEMapInputInfo> m_ui;
};

#endif
