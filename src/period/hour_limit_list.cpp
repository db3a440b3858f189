#include "period/hour_limit_list.h"

#include <new>

#include "db/status.h"
#include "sql/period/hour_limit_lines.h"

namespace qel {

void CBs1List::Clear() { m_Rows.clear(); }

bool CBs1List::Add(const Bs1Satz& row) {
  try {
    if (m_Rows.size() == m_Rows.capacity()) m_Rows.reserve(m_Rows.capacity() + 10);
    m_Rows.push_back(row);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool CBs1List::Load(const char* model) {
  Clear();
  if (m_Ztr == -1) {
    m_RC = -1;
    return false;
  }
  int32_t rc = SQLOpenNek150Bs1All(model);
  if (rc != db::kOk) {
    m_RC = rc;
    return false;
  }
  // A list with lines missing would value a period's overtime against the
  // wrong limits: a fetch error or a line that cannot be kept fails the load.
  Bs1Satz row;
  bool ok = true;
  while ((rc = SQLFetchNek150Bs1All(&row)) == db::kOk) {
    if (row.Bs1Ztr != m_Ztr) continue;
    if (!Add(row)) {
      m_RC = kNoMemory;
      ok = false;
      break;
    }
  }
  if (ok && rc != db::kNoData) {
    m_RC = rc;
    ok = false;
  }
  SQLCloseNek150Bs1All();
  return ok;
}

bool CBs1List::HasTtp(const char* ttp) const {
  for (const Bs1Satz& r : m_Rows)
    if (r.Bs1Ttp == ttp) return true;
  return false;
}

const Bs1Satz* CBs1List::Find(const char* ttp, int32_t minutes) const {
  for (const Bs1Satz& r : m_Rows)
    if (r.Bs1Ttp == ttp && r.Bs1Std > minutes) return &r;
  return nullptr;
}

int32_t CBs1List::GetMinStd() const {
  if (m_Rows.empty()) return 0;
  int32_t m = m_Rows.front().Bs1Std;
  for (const Bs1Satz& r : m_Rows)
    if (r.Bs1Std < m) m = r.Bs1Std;
  return m;
}

}  // namespace qel
