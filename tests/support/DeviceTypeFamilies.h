#ifndef KELO_TESTS_SUPPORT_DEVICETYPEFAMILIES_H
#define KELO_TESTS_SUPPORT_DEVICETYPEFAMILIES_H

// Device types on which the program's ability table and the library's window
// dispatch disagree. The program's tests check its columns, the library's
// tests the window it opens; a type moved in one binary shows here as a row
// that no longer holds on one side.

// The library's window for a type: its kind, and whether the window takes the
// matrix login and slot from the request.
enum class ELibraryWindow {
    Encoder,          // kind 0, no matrix
    MatrixEncoder,    // kind 0, matrix login and slot
    Decoder,          // kind 5, no matrix
    MatrixDecoder,    // kind 5, matrix login and slot
    AlarmHost,        // kinds 1-3 by the request's offset 36
    MatrixAlarm,      // kinds 1-3 by the request's offset 44
    MatrixMainPanel,  // kind 6
    ZHVServer,        // kind 8
};

struct SDeviceTypeFamilyRow {
    int type;
    // The program's answers.
    bool encoder;
    bool decoder;
    bool alarm;
    bool matrix;
    bool matrixEncoder;
    // The library's.
    ELibraryWindow window;
};

constexpr SDeviceTypeFamilyRow kDeviceTypeFamilyRows[] = {
    //  type  enc    dec    alarm  matrix matEnc  library window
    {4, true, false, false, false, false, ELibraryWindow::Decoder},
    {20, true, false, false, false, false, ELibraryWindow::Decoder},
    {102, false, true, false, false, false, ELibraryWindow::MatrixDecoder},
    {103, false, false, false, true, false, ELibraryWindow::Encoder},
    {121, false, false, true, false, false, ELibraryWindow::MatrixAlarm},
    {130, false, true, false, false, true, ELibraryWindow::MatrixEncoder},
    {141, false, false, false, true, false, ELibraryWindow::AlarmHost},
    {201, false, true, false, false, false, ELibraryWindow::Decoder},
    {301, false, false, false, true, false, ELibraryWindow::MatrixMainPanel},
    {305, true, false, false, false, true, ELibraryWindow::MatrixEncoder},
    {324, true, false, false, false, false, ELibraryWindow::MatrixEncoder},
    {353, true, false, false, false, false, ELibraryWindow::MatrixMainPanel},
    {601, true, false, false, false, false, ELibraryWindow::AlarmHost},
    {701, false, true, false, false, false, ELibraryWindow::Decoder},
    {705, true, false, false, false, false, ELibraryWindow::ZHVServer},
    {706, true, false, false, false, false, ELibraryWindow::Decoder},
};

#endif
