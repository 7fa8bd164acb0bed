#ifndef KELO_UI_CIMPORTSTREAM_H
#define KELO_UI_CIMPORTSTREAM_H

#include <QString>
#include <QStringList>

#include <memory>

#include "CBaseFrame.h"
#include "Public/CHandle.h"

namespace KeloUiForMac {
class Ui_CImportStreamClass;
}
namespace Kelo7310 {
class CChannel;
class CDevice;
class CGroup;
}  // namespace Kelo7310
class CImportComboBoxModel;
class QShowEvent;

// The camera import page: registered devices with their cameras as
// thumbnails on the left, the groups on the right, and between them the
// imports of the selected cameras or of all cameras of the filtered devices
// into the group chosen. It keeps no data of its own beyond what one import
// gathers for its summary. GUI thread only.
class CImportStream : public CBaseFrame {
    Q_OBJECT

public:
    static constexpr int kMaxDevices = 256;
    static constexpr int kMaxGroupCameras = 64;
    static constexpr int kMaxCameras = 1024;

    explicit CImportStream(QWidget* parent = nullptr);
    ~CImportStream() override;

    int GetType() override;
    void OnUpdate() override;
    void OnClose() override;

    KeloUiForMac::Ui_CImportStreamClass* Form() const { return m_ui.get(); }
    CImportComboBoxModel* FilterModel() const { return m_pComboModel.get(); }

    // Every enabled camera of the device into the group named after it.
    void ImportDeviceToGroup(Kelo7310::CHandle<Kelo7310::CDevice> device);
    // Every enabled camera of the device into the group; false when a camera
    // limit stopped it.
    bool ImportOneDeviceToGroup(Kelo7310::CHandle<Kelo7310::CGroup> group, Kelo7310::CHandle<Kelo7310::CDevice> device);
    // True when the group may take no further camera.
    bool CheckMaxStreamNum(Kelo7310::CHandle<Kelo7310::CGroup> group);
    // True, and counted, when the group holds a camera of the channel.
    bool CheckExisting(const Kelo7310::CHandle<Kelo7310::CGroup>& group,
                       const Kelo7310::CHandle<Kelo7310::CChannel>& channel);

    // What an import tells the operator: the success text when nothing
    // failed, else the failure with the limit's reason and the failed
    // cameras. `failed` is set for the failure.
    static QString ImportSummary(const QStringList& failedCameras, bool limitReached, int groupCameras,
                                 const QString& successText, bool* failed);

signals:
    void SignalImportOneSucceed();

public slots:
    int OnAddDeviceBtnClicked();
    int comboxChangeDev(int index);
    void OnImportSelectBtnClicked();
    int OnImportAllBtnClicked();
    void OnDeviceTreeModify(unsigned int deviceKey);
    void OnDeviceTreeRemove(unsigned int deviceKey);
    void OnDeviceTreeFresh(unsigned int deviceKey);
    void OnDeviceTreeImportToGroup(unsigned int deviceKey);
    void OnDeviceTreeRemoteConfig(unsigned int deviceKey);
    void OnExpandAll();
    void OnFoldAll();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool HasRight(int right, unsigned int target) const;
    void ResetImport();
    QString CameraEntry(const Kelo7310::CHandle<Kelo7310::CChannel>& channel) const;
    void ShowSummary(bool limitReached, const Kelo7310::CHandle<Kelo7310::CGroup>& group, const QString& successText);
    // The group the group tree's current item is or lies in, after the
    // selection checks shared by both imports; an empty handle after a
    // refusal (`refused` set) or when there is no such group.
    Kelo7310::CHandle<Kelo7310::CGroup> TargetGroup(bool* refused);

    std::unique_ptr<KeloUiForMac::Ui_CImportStreamClass> m_ui;
    std::unique_ptr<CImportComboBoxModel> m_pComboModel;
    // Of the import under way, for its summary.
    QStringList m_failedCameras;
    int m_existing = 0;
};

#endif
