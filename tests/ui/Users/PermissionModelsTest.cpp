/*
 * Tests the list of permission types and the tree of their targets against the accounts, cameras
 * and devices the base fixture sets up. The first model is loaded for a user or a level and holds
 * the grants; the second is filled from the first for one permission type, so the first has to be
 * loaded before it. Rows are identified by turning their display text back into a type number, so
 * these tests also rely on the name mapping working in both directions.
 */
#include <QSignalSpy>
#include <QStringList>
#include <QTreeView>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Users/CUserPerModel.h"
#include "Users/CUserPerTargetModel.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "UserAdminFixture.h"
#include "BusinessRelated/UserLevelToString.h"

namespace {

using Kelo7310::tagPermissionData;
using Kelo7310::tagPermissionWrap;
using Kelo7310::tagUserData;

class PermissionModelsTest : public kelotest::UserAdminFixture {
protected:
    void SetUp() override {
        UserAdminFixture::SetUp();
        m_model = new CUserPerModel(&m_left, true);
        m_left.setModel(m_model);
        m_targets = new CUserPerTargetModel(&m_right, true);
    }

    // Walks the rows from the top, so the result is in display order and can be compared with an
    // ordered list. A partially checked row is not counted.
    std::vector<int> CheckedTypes() const {
        std::vector<int> types;
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const QModelIndex cell = m_model->index(row, 0);
            if (cell.data(Qt::CheckStateRole).toInt() == Qt::Checked) {
                types.push_back(StringToPermissionType(cell.data().toString()));
            }
        }
        return types;
    }
    std::vector<int> RowTypes() const {
        std::vector<int> types;
        for (int row = 0; row < m_model->rowCount(); ++row) {
            types.push_back(StringToPermissionType(m_model->index(row, 0).data().toString()));
        }
        return types;
    }
    // Reads the grants the model holds instead of its rows. Comparing this with CheckedTypes()
    // shows whether the two agree; a grant of a type that has no row turns up only here.
    std::vector<int> WrapTypes() const {
        std::vector<int> types;
        for (const tagPermissionWrap& wrap : m_model->Permissions()) {
            types.push_back(wrap.PermissionType);
        }
        return types;
    }
    // Gives -1 when no row has the type. Qt::Unchecked is 0, so a missing row cannot pass for an
    // unchecked one.
    int RowState(int type) const {
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const QModelIndex cell = m_model->index(row, 0);
            if (StringToPermissionType(cell.data().toString()) == type) {
                return cell.data(Qt::CheckStateRole).toInt();
            }
        }
        return -1;
    }

    QTreeView m_left;
    QTreeView m_right;
    CUserPerModel* m_model = nullptr;
    CUserPerTargetModel* m_targets = nullptr;
};

// The three lists build on one another: 14 types for an operator, 22 for an administrator, 24 for
// the super user. Vectors are compared element by element, so the order here is the expected row
// order.
const std::vector<int> kOperatorRows = {1, 2, 3, 4, 5, 7, 8, 9, 12, 13, 14, 100, 200, 203};
std::vector<int> AdminRows() {
    std::vector<int> rows = kOperatorRows;
    rows.insert(rows.end(), {300, 301, 302, 303, 400, 401, 402, 404});
    return rows;
}
std::vector<int> SuperRows() {
    std::vector<int> rows = AdminRows();
    rows.insert(rows.end(), {500, 501});
    return rows;
}

TEST_F(PermissionModelsTest, EachLevelOffersItsNamedTypesInOrder) {
    EXPECT_EQ("All", m_model->headerData(0, Qt::Horizontal).toString());
    EXPECT_EQ(Qt::Unchecked, m_model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt());
    struct Case {
        const char* user;
        std::vector<int> rows;
    };
    // One model takes the loads in turn and goes from 22 rows to 14 and then 24, so rows left over
    // from the previous user would show. The super user comes last because the check after the
    // loop looks at his load.
    for (const Case& c : {Case{"adm1", AdminRows()}, Case{"op2", kOperatorRows}, Case{"root", SuperRows()}}) {
        SCOPED_TRACE(c.user);
        QSignalSpy changes(m_model, &QAbstractItemModel::dataChanged);
        m_model->ReLoad(User(c.user));
        EXPECT_EQ(c.rows, RowTypes());
        EXPECT_EQ(0, changes.count()) << "a load is no change";
        EXPECT_EQ("Preview", m_model->index(0, 0).data(Qt::ToolTipRole).toString());
        EXPECT_TRUE(m_model->item(0)->isCheckable());
        EXPECT_FALSE(m_model->item(0)->isEditable());
    }
    // The store keeps nothing for the super user; his defaults are all.
    EXPECT_TRUE(CheckedTypes().empty());
    // Passing the level as well makes the load apply the defaults of that level, and this does
    // emit dataChanged, here 24 times. The plain load above emitted none.
    QSignalSpy changes(m_model, &QAbstractItemModel::dataChanged);
    m_model->ReLoad(User("root"), tagUserData::SuperAdmin);
    EXPECT_EQ(SuperRows(), CheckedTypes());
    EXPECT_EQ(static_cast<int>(SuperRows().size()), changes.count()) << "one change per checked row";
}

TEST_F(PermissionModelsTest, DefaultGrantsByLevelAndWhatExists) {
    struct Case {
        const char* name;
        std::function<void(CUserPerModel*)> load;
        std::vector<int> checked;
    };
    // The cases share one model and start with a full grant. The empty results after it therefore
    // also show that a load drops the grants of the one before.
    const std::vector<Case> cases = {
        {"new administrator", [](CUserPerModel* m) { m->ReLoad(tagUserData::Admin); }, AdminRows()},
        {"new operator", [](CUserPerModel* m) { m->ReLoad(tagUserData::Operator); }, {}},
        {"operator to operator", [](CUserPerModel* m) { m->ReLoad(User("op"), tagUserData::Operator); }, {}},
        {"operator to administrator", [](CUserPerModel* m) { m->ReLoad(User("op"), tagUserData::Admin); }, AdminRows()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.load(m_model);
        EXPECT_EQ(c.checked, CheckedTypes());
        EXPECT_EQ(c.checked, WrapTypes());
    }
    m_model->ReLoad(tagUserData::Admin);
    // The first grant is that of type 1, which is held for cameras, so its targets must be the
    // complete camera list in the same order. Type 100 is held for devices and is looked up with a
    // device key.
    EXPECT_EQ(CameraKeys(), m_model->Permissions().front().Targets);
    EXPECT_TRUE(m_model->HasPerType(Type(100), DeviceKeys()[1]));

    // Without cameras and devices only the general types are granted.
    Groups()->DeleteAll();
    Mgr()->DeleteAll();
    ResetUserModels();
    m_model->ReLoad(tagUserData::Admin);
    // Of the 22 administrator types, the eleven from 1 to 14 and type 100 need a target and drop
    // out, which leaves these ten. They are granted although there is nothing to aim them at.
    EXPECT_EQ((std::vector<int>{200, 203, 300, 301, 302, 303, 400, 401, 402, 404}), CheckedTypes());
    EXPECT_EQ(CheckedTypes(), WrapTypes());
    EXPECT_FALSE(m_model->HasPerType(Type(1), kNoTarget));
}

TEST_F(PermissionModelsTest, GrantsChangeTargetByTarget) {
    m_model->ReLoad(tagUserData::Operator);
    const unsigned int a = CameraKeys()[0];
    const unsigned int b = CameraKeys()[1];

    m_model->OnAddAllUserPermission(Type(3), {});
    EXPECT_FALSE(m_model->HasPerType(Type(3), kNoTarget)) << "an empty list grants nothing";

    m_model->OnAddUserPermission(Type(2), a);
    // The repeated grant must neither add a second entry for type 2 nor list the camera twice.
    m_model->OnAddUserPermission(Type(2), a);
    ASSERT_EQ(1u, m_model->Permissions().size());
    EXPECT_EQ(std::vector<unsigned int>{a}, m_model->Permissions()[0].Targets);
    EXPECT_EQ(Qt::Checked, RowState(2));

    m_model->OnAddUserPermission(Type(2), b);
    // The row stays checked until its last target goes. With a and b granted, removing a leaves b;
    // removing b then takes away the whole entry, not just its target, so the grant list ends up
    // empty.
    m_model->OnRemoveUserPermission(Type(2), a);
    EXPECT_EQ(Qt::Checked, RowState(2)) << "a camera is left";
    EXPECT_TRUE(m_model->HasPerType(Type(2), b));
    m_model->OnRemoveUserPermission(Type(2), b);
    EXPECT_EQ(Qt::Unchecked, RowState(2));
    EXPECT_TRUE(m_model->Permissions().empty());

    // General types: the row is the caller and stays as it is.
    m_model->OnAddUserPermission(Type(200), kNoTarget);
    EXPECT_TRUE(m_model->HasPerType(Type(200), kNoTarget));
    EXPECT_EQ(Qt::Unchecked, RowState(200));
    m_model->OnRemoveUserPermission(Type(200), kNoTarget);
    EXPECT_FALSE(m_model->HasPerType(Type(200), kNoTarget));
}

TEST_F(PermissionModelsTest, GrantsWithoutARowSurviveALoadAndSave) {
    Kelo7310::CUser* op = User("op");
    // Types 10 and 101 have no row in the list. They must pass through the load and the save
    // unseen, or saving a user would silently take rights away. They are handed over as 10, 101, 1
    // and are expected back in ascending order.
    ASSERT_EQ(0, op->SetAssignedPermises(
                     {{Type(10), {CameraKeys()[0]}}, {Type(101), {DeviceKeys()[0]}}, {Type(1), {CameraKeys()[1]}}}));
    m_model->ReLoad(op);
    EXPECT_EQ(std::vector<int>{1}, CheckedTypes());
    ASSERT_EQ(0, m_model->OnSave(op));
    std::vector<tagPermissionWrap> stored;
    op->GetAssignedPermises(stored);
    std::vector<int> types;
    for (const auto& wrap : stored) {
        types.push_back(wrap.PermissionType);
    }
    EXPECT_EQ((std::vector<int>{1, 10, 101}), types);
}

TEST_F(PermissionModelsTest, TargetRowsShowTheGrantPerGroupCameraAndDevice) {
    m_model->ReLoad(tagUserData::Operator);
    const std::vector<unsigned int> cameras = CameraKeys();
    // Three of the four cameras are granted. The first two make up "hall", which is therefore
    // checked; "yard" has the third and the ungranted fourth, which makes it partially checked.
    m_model->OnAddAllUserPermission(Type(1), {cameras[0], cameras[1], cameras[2]});
    m_targets->ReLoadStreams(m_model, Type(1));
    ASSERT_EQ(3, m_targets->rowCount());
    struct Row {
        const char* group;
        QVariant state;  // invalid: no check box
        int cameras;
    };
    const Row rows[] = {
        {"hall", int(Qt::Checked), 2}, {"yard", int(Qt::PartiallyChecked), 2}, {"empty", QVariant(), 0}};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(rows[row].group);
        const QModelIndex group = m_targets->index(row, 0);
        EXPECT_EQ(rows[row].group, group.data().toString());
        EXPECT_EQ(-1, group.data(CUserPerTargetModel::RoleTargetKey).toInt());
        // Validity is compared first because an invalid QVariant converts to 0, the same number as
        // Qt::Unchecked. Without this, a group with no check box would look like an unchecked one.
        EXPECT_EQ(rows[row].state.isValid(), group.data(Qt::CheckStateRole).isValid());
        if (rows[row].state.isValid()) {
            EXPECT_EQ(rows[row].state.toInt(), group.data(Qt::CheckStateRole).toInt());
        }
        EXPECT_EQ(rows[row].cameras, m_targets->rowCount(group));
    }
    // The inner index is the "yard" group, the outer one its second camera, the one left out of
    // the grant.
    const QModelIndex dock = m_targets->index(1, 0, m_targets->index(1, 0));
    EXPECT_EQ(cameras[3], dock.data(CUserPerTargetModel::RoleTargetKey).toUInt());
    EXPECT_EQ(Qt::Unchecked, dock.data(Qt::CheckStateRole).toInt());

    m_model->OnAddUserPermission(Type(100), DeviceKeys()[1]);
    // Loading the devices replaces the camera tree. Devices are top-level rows with their own key
    // and check state, where groups had -1 as key.
    m_targets->ReLoadDevices(m_model, Type(100));
    ASSERT_EQ(2, m_targets->rowCount());
    EXPECT_EQ("dvr-a", m_targets->index(0, 0).data().toString());
    EXPECT_EQ(Qt::Unchecked, m_targets->index(0, 0).data(Qt::CheckStateRole).toInt());
    EXPECT_EQ(Qt::Checked, m_targets->index(1, 0).data(Qt::CheckStateRole).toInt());
    EXPECT_EQ(DeviceKeys()[1], m_targets->index(1, 0).data(CUserPerTargetModel::RoleTargetKey).toUInt());

    m_targets->ReLoadOthers();
    EXPECT_EQ(0, m_targets->rowCount());
}

}  // namespace
