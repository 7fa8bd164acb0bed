/*
 * Checks the keyword search that moves the current item of a tree view. Each test attaches the
 * search widget to a view over a small two-group model, drives it through its text field, its
 * button or its slots, and reads the view's current item. Typing looks for the first match from
 * the top, while the button goes on from the current item.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>

#include <string>

#include <gtest/gtest.h>

#include "ResourceModel/CLocationViewWidget.h"
#include "ResourceModel/ResourceItemType.h"

namespace {

// Two groups with cameras and the nodes the search never chooses:
//   Hall North: Gate Camera, Lobby cam, Local Clips (node), SnapShots (node)
//   Yard: yard gate, Map yard (node), Back Door, Gate South, Local Door
class LocationSearch : public ::testing::Test {
protected:
    void SetUp() override {
        QStandardItem* hall = Add(m_model.invisibleRootItem(), "Hall North", 0);
        Add(hall, "Gate Camera", 1);
        Add(hall, "Lobby cam", 1);
        Add(hall, "Local Clips", 2);
        Add(hall, "SnapShots", 3);
        QStandardItem* yard = Add(m_model.invisibleRootItem(), "Yard", -1);
        for (const char* camera : {"yard gate", "Map yard", "Back Door", "Gate South", "Local Door"}) {
            Add(yard, camera, std::string(camera) == "Map yard" ? 4 : 1);
        }
        m_view.setModel(&m_model);
        m_search.SetView(&m_view);
    }
    // The parent takes ownership of the new item. A negative type stores nothing under the type
    // role, as for Yard, so the search also meets an item without one.
    static QStandardItem* Add(QStandardItem* parent, const char* text, int type) {
        auto* item = new QStandardItem(QString::fromUtf8(text));
        if (type >= 0) {
            item->setData(type, qKelo7310::kItemTypeRole);
        }
        parent->appendRow(item);
        return item;
    }
    QModelIndex Find(const char* text) const {
        // Walks the tree from its first row and stops at one hit; each text is unique in this
        // model, so the hit is the wanted item.
        const QModelIndexList found = m_model.match(m_model.index(0, 0), Qt::DisplayRole, QString::fromUtf8(text), 1,
                                                    Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? QModelIndex() : found.first();
    }
    std::string Current() const {
        const QModelIndex current = m_view.currentIndex();
        return current.isValid() ? current.data().toString().toStdString() : "<none>";
    }
    void Type(const char* text) { m_search.findChild<QLineEdit*>()->setText(QString::fromUtf8(text)); }
    void PressSearch() { m_search.findChild<QPushButton*>(QStringLiteral("m_pSearchBtn"))->click(); }
    void SetCurrent(const char* text) { m_view.setCurrentIndex(text == nullptr ? QModelIndex() : Find(text)); }

    QStandardItemModel m_model;
    QTreeView m_view;
    CLocationViewWidget m_search;
};

TEST_F(LocationSearch, TypingSelectsTheFirstItemHoldingEveryKeyword) {
    // Case and keyword order do not matter: both "yard gate" and "gate yard" skip Gate Camera,
    // which lacks "yard". A first match that is a node ends the search with no item instead of
    // passing on to a later camera; "door local" reaches Local Door because Local Clips lacks
    // "door".
    struct {
        const char* text;
        const char* selected;
    } const cases[] = {
        {"gAtE", "Gate Camera"}, {"yard gate", "yard gate"}, {"gate yard", "yard gate"}, {"  lobby  ", "Lobby cam"},
        {"", "Hall North"},      {"local", "<none>"},  // its first match is the clips node, though a camera follows
        {"snap", "<none>"},      {"map", "<none>"},          {"local clips", "<none>"},  {"door local", "Local Door"},
        {"nothing", "<none>"},
    };
    for (const auto& c : cases) {
        // Starting from a set item shows that a failed search clears the current one.
        SetCurrent("Back Door");
        m_search.OnFilterChanged(QString::fromUtf8(c.text));
        EXPECT_EQ(c.selected, Current()) << '"' << c.text << '"';
    }
    Type("south");
    EXPECT_EQ("Gate South", Current()) << "the field's own changes search";
}

TEST_F(LocationSearch, TheButtonMovesToTheNextMatchAndWraps) {
    // For "gate" the matches in tree order are Gate Camera, yard gate and Gate South. From Lobby
    // cam, between the first two, the next is yard gate; from Local Door, after the last, it wraps
    // to Gate Camera.
    struct {
        const char* text;
        const char* current;
        const char* selected;
    } const cases[] = {
        {"gate", "yard gate", "Gate South"},
        {"gate", "Gate South", "Gate Camera"},
        {" gate ", "yard gate", "Gate South"},
        {"gate", nullptr, "Gate Camera"},
        {"gate", "Lobby cam", "yard gate"},      // not a match: the next match after it
        {"gate", "Local Door", "Gate Camera"},   // none after it: the first
        {"gate", "Local Clips", "Local Clips"},  // a node is not among the matches
        {"lobby", "Lobby cam", "Lobby cam"},     // one match, already current
        {"lobby", nullptr, "<none>"},            // one match only
        {"nothing", "Yard", "Yard"},
    };
    for (const auto& c : cases) {
        Type(c.text);
        // Set after Type, because the text change runs a search that moves the current item
        // itself.
        SetCurrent(c.current);
        PressSearch();
        EXPECT_EQ(c.selected, Current()) << '"' << c.text << "\" from " << (c.current ? c.current : "<none>");
    }
}

TEST_F(LocationSearch, FollowsTheViewItIsAttachedTo) {
    EXPECT_EQ(QStringLiteral("Use space to separate the keywords."), m_search.toolTip());
    QTreeView other;
    other.setModel(&m_model);
    m_search.SetView(&other);
    SetCurrent("Yard");
    m_search.OnFilterChanged(QStringLiteral("lobby"));
    EXPECT_EQ("Yard", Current()) << "the first view is let go";
    EXPECT_EQ(QStringLiteral("Lobby cam"), other.currentIndex().data().toString());

    CLocationViewWidget detached;
    // With no view attached, and then with a view that has no model, the calls have to return
    // quietly.
    detached.OnFilterChanged(QStringLiteral("gate"));
    detached.OnSearchNext();
    QTreeView empty;
    detached.SetView(&empty);
    detached.OnFilterChanged(QStringLiteral("gate"));
    EXPECT_FALSE(empty.currentIndex().isValid());
}

}  // namespace
