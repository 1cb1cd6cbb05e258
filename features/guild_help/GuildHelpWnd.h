#pragma once
// The guild's help window: the player's own requests with their counts and today's contribution
// from helping against the daily limit, and the other members' requests, each with a help button
// and an all-help button; both lists in the server's order, kept current while open.
#include "engine/Ref.h"
#include "protocol/guild_help.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class BaseRoleCell;
class QVGridList;

struct GuildHelpVo {
    explicit GuildHelpVo(const qz_net::guild_q_help& h)
        : p_id(h.id), p_role(h.role), p_queue_type(h.queue_type), p_queue_content(h.queue_content),
          p_queue_value(h.queue_value), p_cur_count(h.cur_count), p_max_count(h.max_count) {}
    void updateData(const qz_net::guild_q_help& h) {
        p_cur_count = h.cur_count;
        p_max_count = h.max_count;
    }
    // Of no helps allowed, the bar stays empty.
    float getProgressValue() const;
    std::string getProgressStr() const;
    std::string getQueueTypeStr() const;
    std::string getQueueNameStr() const;

    int32_t p_id = 0;
    qz_net::display_role p_role;
    int32_t p_queue_type = 0;
    int32_t p_queue_content = 0;
    int32_t p_queue_value = 0;
    int32_t p_cur_count = 0;
    int32_t p_max_count = 0;
};
using GuildHelpVoPtr = std::shared_ptr<GuildHelpVo>;

class GuildHelpCell : public QVBaseCell, public DrawsWhenReady {
public:
    std::string_view typeName() const override { return "GuildHelpCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override { return m_data ? GridDataId(int64_t{m_data->p_id}) : GridDataId{}; }
    // The bar and the counts only.
    void updateProgress();
    // The asker's head is copied from the role head cell (others' requests only); data given
    // before shows its head at once.
    void setRoleCellGo(engine::GameObject* roleCellGo);
    BaseRoleCell* roleCell() const { return m_rolecell.get(); }

protected:
    // The others' requests name the asker and can be helped.
    virtual bool isOther() const { return false; }

private:
    void init();
    // The asker's head, once both the head and the request are in.
    void drawWhenReady() override;
    GuildHelpVoPtr m_data;
    engine::Ref<BaseRoleCell> m_rolecell;
    bool m_isinit = false;
};

class GuildHelpOtherCell : public GuildHelpCell {
public:
    std::string_view typeName() const override { return "GuildHelpOtherCell"; }

protected:
    bool isOther() const override { return true; }
};

class GuildHelpWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildHelpWnd"; }
    // A missing reply is refused (logged). `roleCellGo`: the role head cell the heads are copied from.
    void setData(std::shared_ptr<const qz_net::guild_queue_help_panel_s2c> msg, engine::GameObject* roleCellGo);
    BaseRoleCell* selfRoleCell() const { return m_selfrolecell.get(); }
    void _OnDestroy() override;

    void addOther(const qz_net::guild_q_help& h);
    void deleteOther(int32_t id);
    void updateOther(const qz_net::guild_q_help& h);
    void updateSelf(const qz_net::guild_q_help& h);
    void clearOthers();
    void updateContribute(int32_t today);

    const std::vector<GuildHelpVoPtr>& selfList() const { return m_self; }
    const std::vector<GuildHelpVoPtr>& otherList() const { return m_others; }
    QVGridList* selfGrid() const { return m_selfGrid.get(); }
    QVGridList* otherGrid() const { return m_otherGrid.get(); }

private:
    void init();
    void initWnd();
    void initSelfprogress();
    void showOthers();
    static void update(std::vector<GuildHelpVoPtr>& list, QVGridList* grid, const qz_net::guild_q_help& h);

    std::shared_ptr<qz_net::guild_queue_help_panel_s2c> m_msg;
    std::vector<GuildHelpVoPtr> m_self;
    std::vector<GuildHelpVoPtr> m_others;
    engine::Ref<QVGridList> m_selfGrid;
    engine::Ref<QVGridList> m_otherGrid;
    engine::Ref<engine::GameObject> m_rolecellGo;
    engine::Ref<BaseRoleCell> m_selfrolecell;
    bool m_isinit = false;
};

} // namespace kt
