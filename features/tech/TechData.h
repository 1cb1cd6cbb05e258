#pragma once
// The player's technology records by id, in arrival order (the tables' type walk reads them in
// that order).
#include "core/OrderedMap.h"
#include "features/tech/TechVo.h"

#include <cstdint>
#include <vector>

namespace qz_net {
struct tech;
struct tech_init_s2c;
struct tech_reinit_s2c;
} // namespace qz_net

namespace kt {

class TechData {
public:
    void initData(const qz_net::tech_init_s2c& msg);
    void reinitData(const qz_net::tech_reinit_s2c& msg);
    // Adds a record, or updates the stored one in place.
    void addTechData(const qz_net::tech& rec);
    // Updates the stored record in place; a record not stored changes nothing (false).
    bool updateTechData(const qz_net::tech& rec);
    void deleteTechData(int32_t id);
    TechVoPtr getTechDataByTechId(int32_t id) const;
    // The stored records whose technology row has the type; records without a row are left out.
    std::vector<TechVoPtr> getTechDataByType(int32_t type) const;
    size_t size() const { return m_techdatas.size(); }

private:
    void _initData(const std::vector<qz_net::tech>& list);

    OrderedMap<int32_t, TechVoPtr> m_techdatas;
};

} // namespace kt
