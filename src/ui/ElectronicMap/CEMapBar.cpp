/*
 * Enables, disables and shows the controls under the map. UpdateBottom gathers what the page shows
 * into plain inputs, CEMapPageRules picks a state from them, and SetBottomState applies it to the
 * widgets. The edit mode is read from the shared page state and not changed here, so whoever
 * switches it does so before calling in.
 */
#include "ElectronicMap/CEMapBar.h"

#include <QDebug>
#include <QFrame>
#include <QLabel>
#include <QStackedWidget>
#include <QString>
#include <QToolButton>

#include <array>

#include "ElectronicMap/CEMapItems.h"
#include "ElectronicMap/CEMapPageState.h"
#include "ResourceModel/CEMapGroupView.h"
#include "ResourceModel/ResourceItemType.h"
#include "ui_CElectronicMapClass.h"

namespace {

const char* const kEMapBarFile = "src/ui/ElectronicMap";

QString EMapModeButtonLook(const char* image, const char* textColour) {
    return QStringLiteral(
               "QToolButton{border-image: url(%1); color: %2;}"
               "QToolButton:disabled{border-image: url(:/images/eMap/ButtonDisabled.png); color: grey;}")
        .arg(QString::fromLatin1(image), QString::fromLatin1(textColour));
}

}  // namespace

CEMapBar::CEMapBar(KeloUiForMac::Ui_CElectronicMapClass& form, const CEMapPageState& state, const CEMapItems& items)
    : m_form(form), m_state(state), m_items(items) {}

void CEMapBar::UpdateBottom(int kind) {
    CEMapPageRules::BottomInputs inputs;
    inputs.addMapPageShown = m_form.m_pStackedWidget->currentWidget() == m_form.m_pPageAddMap;
    inputs.warnTextShown = !m_form.m_pLabelWarnInfo->isHidden();
    inputs.kind = kind;
    const QModelIndex current = m_form.m_pGroupsTree->currentIndex();
    // On the page for adding a map the tree is not consulted, and the inputs about the current row
    // keep their defaults. On the other pages a missing current row leaves the bar as it was.
    if (!inputs.addMapPageShown) {
        if (!current.isValid()) {
            qDebug("fzo---There may be a Error: No Selected QModelIndex.%s,%d", kEMapBarFile, 2955);
            return;
        }
        inputs.currentItemType = current.data(qKelo7310::kItemTypeRole).toInt();
        inputs.currentCameraHasHotspot = m_items.ShowsCamera(current.row());
        inputs.selectedHotspots = static_cast<int>(m_items.SelectedHotspots().size());
    }
    const int state = CEMapPageRules::BottomStateFor(inputs);
    // A negative result stands for no change, so it must not be cast to a state.
    if (state >= 0) {
        SetBottomState(static_cast<CEMapPageRules::State>(state));
    }
}

void CEMapBar::SetAllButtonsDisabled(bool disabled) {
    for (QToolButton* button : m_form.m_pFrameMapEditBtns->findChildren<QToolButton*>()) {
        // findChildren also returns buttons of classes derived from QToolButton. Comparing the
        // meta object matches plain QToolButtons alone, so the derived ones keep their state.
        if (button->metaObject() == &QToolButton::staticMetaObject) {
            button->setEnabled(!disabled);
        }
    }
}

void CEMapBar::SetModeButtonLook() {
    const QString normal = EMapModeButtonLook(":/images/eMap/Button.png", "white");
    const QString selected = EMapModeButtonLook(":/images/eMap/ButtonSelected.png", "white");
    m_form.m_pBtnEditEMap->setStyleSheet(m_state.editMode ? selected : normal);
    m_form.m_pBtnViewMap->setStyleSheet(m_state.editMode ? normal : selected);
}

void CEMapBar::SetBottomState(CEMapPageRules::State state) {
    // The order is a contract with EditButtonsFor: place 0 is the modify-map button and place 7
    // the remove-region button, in `before` as well as in `on`. Moving an entry here alone would
    // switch the wrong buttons.
    QToolButton* const buttons[] = {m_form.m_pBtnModifyMap,    m_form.m_pBtnRemoveMap,   m_form.m_pBtnAddCamera,
                                    m_form.m_pBtnModifyCamera, m_form.m_pRemoveHotspot,  m_form.m_pBtnAddHotRegion,
                                    m_form.m_pBtnModifyRegion, m_form.m_pBtnRemoveRegion};
    std::array<bool, 8> before{};
    for (size_t i = 0; i < before.size(); ++i) {
        // Read before SetAllButtonsDisabled below; afterwards the rule would be given the state
        // just forced on the buttons.
        before[i] = buttons[i]->isEnabled();
    }
    const bool nothingToEdit = state == CEMapPageRules::AllDisabled || state == CEMapPageRules::MapFileMissing;
    if (nothingToEdit) {
        SetAllButtonsDisabled(true);
    }
    if (state == CEMapPageRules::MapFileMissing) {
        // A disabled frame keeps its children disabled whatever they are set to, so it is enabled
        // before the rule's result is applied. View mode may have left it disabled.
        m_form.m_pFrameMapEditBtns->setEnabled(true);
    }
    const std::array<bool, 8> on = CEMapPageRules::EditButtonsFor(state, before);
    for (size_t i = 0; i < on.size(); ++i) {
        buttons[i]->setEnabled(on[i]);
    }
    m_nBottomState = state;
    if (nothingToEdit) {
        m_form.m_pBtnViewMap->setEnabled(false);
        m_form.m_pBtnEditEMap->setEnabled(false);
        m_form.m_pFrameMapEditBtns->show();
        m_form.m_pFrameAlarm->hide();
        // The look is refreshed on this path too, since the mode may have changed although both
        // mode buttons are now disabled.
        SetModeButtonLook();
        return;
    }
    m_form.m_pBtnViewMap->setEnabled(true);
    m_form.m_pBtnEditEMap->setEnabled(true);
    m_form.m_pBtnAddCamera->setEnabled(true);
    SetModeButtonLook();
    if (m_state.editMode) {
        // The frame is enabled again because view mode disables it, and the buttons set above
        // would otherwise stay without effect.
        m_form.m_pFrameMapEditBtns->setEnabled(true);
        m_form.m_pFrameMapEditBtns->show();
        m_form.m_pFrameAlarm->hide();
    } else {
        m_form.m_pFrameMapEditBtns->setEnabled(false);
        m_form.m_pFrameMapEditBtns->hide();
        m_form.m_pFrameAlarm->show();
    }
}
