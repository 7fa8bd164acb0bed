#ifndef KELO_UI_CDISPLAYPLAYBACKVIDEO_H
#define KELO_UI_CDISPLAYPLAYBACKVIDEO_H

#include <QPointer>

#include <vector>

#include "Picture/CDisplayPicture.h"
#include "InfoMgr/DataProcess/CClipFileDataProcess.h"

class CBasePlayWnd;

// The live-view page's panel of the clips the client recorded locally for
// the cameras of one group: the snapshot panel's list, filter and copying,
// with each clip shown as the picture stored beside it and played in one
// reused player window on a double-click. GUI thread only.
class CDisplayPlayBackVideo : public CDisplayPicture {
    Q_OBJECT

public:
    explicit CDisplayPlayBackVideo(QWidget* parent = nullptr);
    ~CDisplayPlayBackVideo() override;

    int SetPictureGroup(const Kelo7310::CHandle<Kelo7310::CGroup>& group) override;
    bool SaveAs() override;
    bool RemovePicture() override;
    bool SendEmailWithFile() override;
    void SearchPicture() override;

    // Null until the first clip was played.
    CBasePlayWnd* GetPlayer() const { return m_pPlayWnd; }

public slots:
    void OnLabelDbClicked(uint id);

protected:
    int ShowPicList(const std::vector<Kelo7310::tagClipFileData>& records);
    QString GetPicTooltip(const Kelo7310::tagClipFileData& record);
    void SetPrivateData(const std::vector<Kelo7310::tagClipFileData>& records);
    void PlayLocalFile(unsigned int id);

private:
    CBasePlayWnd* m_pPlayWnd = nullptr;
};

#endif
