#ifndef KELO_UI_STRUFRAMETYPEDATA_H
#define KELO_UI_STRUFRAMETYPEDATA_H

namespace qKelo7310 {

// The page types of the program: the number of a page everywhere, also in
// "ClientRestore.xml". There is no type 12 and none above 18; type 14 (the
// system options) opens as a dialog and never stands as a tab.
struct struFrameTypeData {
    enum FrameType : int {
        NoFrame = -1,
        ControlPanel = 1,
        MainView = 2,
        EmapView = 3,
        EventSearch = 4,
        Playback = 5,
        CameraImport = 6,
        LocalLog = 7,
        UserManagement = 8,
        DeviceManagement = 9,
        StorageServer = 10,
        StreamMediaServer = 11,
        CameraConfiguration = 13,
        SystemOption = 14,
        AlarmEvent = 15,
        MainView2 = 16,
        MainView3 = 17,
        MainView4 = 18,
    };
};

}  // namespace qKelo7310

#endif
