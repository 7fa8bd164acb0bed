#ifndef KELO_UI_CINTERFACESPLITMANAGER_H
#define KELO_UI_CINTERFACESPLITMANAGER_H

#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <string>

#include "playback/CElementConfigManager.h"

class QGridLayout;
class QWidget;

// Lays a page's play widgets out in one of the window divisions read from
// the layout file: numbers the widgets it is given (0, 1, 2 ...), replaces
// the parent's layout by a grid of the division's cells, shows one widget
// alone, picks the smallest division that holds a number of windows and
// finds a widget's neighbour for keyboard moves. Widgets, parent and
// layouts belong to Qt parents; the divisions are its own. GUI thread only.
class CInterfaceSplitManager {
public:
    // Each bound to one division name (GetTypeNameBySplitType); 0 is none.
    enum SplitType {
        SplitNone = 0,
        Split1x1_1 = 1,
        Split2x2_4 = 2,
        Split3x3_6 = 3,
        Split3x3_9 = 4,
        Split4x4_8 = 5,
        Split4x4_10 = 6,
        Split4x4_13 = 7,
        Split4x4_16 = 8,
        Split5x5_10 = 9,
        Split5x5_13 = 10,
        Split5x5_14 = 11,
        Split5x5_17 = 12,
        Split5x5_19 = 13,
        Split5x5_22 = 14,
        Split5x5_25 = 15,
        Split7x7_32 = 16,
        Split8x8_64 = 17,
    };
    static constexpr int kSplitTypeCount = 17;

    enum Direction {
        DirectionLeft = 0,
        DirectionUp = 1,
        DirectionRight = 2,
        DirectionDown = 3,
    };

    CInterfaceSplitManager();
    ~CInterfaceSplitManager();
    CInterfaceSplitManager(const CInterfaceSplitManager&) = delete;
    CInterfaceSplitManager& operator=(const CInterfaceSplitManager&) = delete;

    // Reads the divisions, numbers the widgets in list order and lays out
    // `type` afresh (type 0 lays nothing out).
    void Init(const QString& path, QWidget* parent, QList<QWidget*> widgets, SplitType type);
    // False, `manager` untouched, when the file cannot be opened or parsed.
    bool Load(const QString& path, CElementConfigManager* manager);

    // The current type while not maximised: true and nothing changes.
    bool ReDisplay(SplitType type);
    // False, layout untouched, for a name without division.
    bool ReDisplay(const std::string& name);

    // Nothing in the 1x1 division.
    void ShowMaximized(QWidget* widget);
    void ShowMaximized(int id);
    void ShowNormal();
    bool Maximized(QWidget* widget) const;

    // The neighbour in the current division, null when there is none:
    // left and right wrap at the ends of the numbering, up and down stay
    // at the edges.
    QWidget* GetWidget(QWidget* widget, Direction direction) const;

    // The type whose window count lies in minCount .. maxCount and is
    // closest to minCount (lower type on a tie); 0 when none.
    static SplitType GetSuitableLayoutType(int minCount, int maxCount);
    static int GetWndCountByType(SplitType type);
    static int GetXPlayWndCountByType(SplitType type);
    static std::string GetTypeNameBySplitType(SplitType type);
    // 1 for a name that no type has.
    static SplitType GetSplitTypeByString(const std::string& name);

    void AddWidget(QWidget* widget);
    QWidget* GetWidget(int id) const;
    int Size() const { return static_cast<int>(m_mapWidget.size()); }
    void SetParent(QWidget* parent) { m_pParent = parent; }
    void Clear();

    // Shows the widgets numbered below the name's window count, hides the
    // rest.
    void SetHideByName(const std::string& name);
    // Shows the widget, hides every other one.
    void SetHideExWidget(QWidget* widget);

    SplitType GetSplitType() const { return m_eSplitType; }

private:
    // Replaces the parent's layout by an empty grid without margins.
    QGridLayout* NewGridLayout();

    std::map<int, QWidget*> m_mapWidget;
    SplitType m_eSplitType = SplitNone;
    const ElementConfig* m_pCurConfig = nullptr;
    QWidget* m_pParent = nullptr;
    std::unique_ptr<CElementConfigManager> m_pConfigManager;
    bool m_bMaximized = false;
};

#endif
