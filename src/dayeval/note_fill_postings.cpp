/*
 * Completes a day whose intervals are already typed and summed. Gaps that enclose a break segment
 * become breaks, a note can fill the day up to its target, coded intervals are posted to accounts
 * and balances, and a code can stand in for missing presence. The steps share the interval list,
 * the sums by type and the day and balance records, so each builds on what the earlier ones left
 * there. The entry point at the end fixes their order.
 */
#include "dayeval/note_fill_postings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>

#include "common/time_text.h"
#include "dayeval/balance_accounts.h"
#include "dayeval/breaks.h"
#include "dayeval/day_accounts.h"
#include "dayeval/day_codes.h"
#include "dayeval/day_sums.h"
#include "dayeval/interval_typing.h"
#include "dayeval/typed_intervals.h"
#include "shared/day_memory.h"
#include "shared/error_log.h"
#include "shared/run_state.h"
#include "sql/dayeval/day_record.h"

namespace qel {

namespace {

// Rounds of lengthening a note's presence by the breaks it brings; the break
// rules settle long before.
inline constexpr int32_t kAnwesenheitRunden = 20;

void Append(int32_t von, int32_t bis, const char* fcd, const char* typ, const char* kst) {
  char a[kHHMMTextSize], b[kHHMMTextSize];
  AddBupBer(MinToHHMM(von, a), MinToHHMM(bis, b), fcd, typ, kst, 100);
}

void BreakInterruptions(DayState& d) {
  if (getBupSum("UNTBR PSE") > 0) d.aktTagSatz.TagPzv = 1;
  if (d.aktPsmSatz.PsmUnt != 1 || d.vBupBer.size() < 2) return;
  // The count is taken before anything is appended, so the new breaks at the end of the list are
  // not paired up as neighbours. Sorting waits until the walk is over for the same reason. A gap
  // from 720 to 780 encloses a segment from 730 to 760 and counts as 60 minutes; a segment
  // starting at 720 would not match.
  const std::size_t n = d.vBupBer.size();
  // A gap over two segments is still one break.
  std::set<std::size_t> taken;
  int32_t g1 = 0, g2 = 0;
  for (const PseSatz& s : d.vNek143Pse) {
    if (LoopGuard(g1, "pseGenUnt1")) break;
    bool stop = false;
    for (std::size_t j = 1; j < n; ++j) {
      if (LoopGuard(g2, "pseGenUnt2")) {
        stop = true;
        break;
      }
      const int32_t end = BupBerBis(d.vBupBer[j - 1]);
      const int32_t start = BupBerVon(d.vBupBer[j]);
      if (end < s.PseVon && start > s.PseBis && taken.insert(j).second) {
        Append(end, start, "", "PSE", d.szAktKst);
        addBupsum(start - end, "PSE");
        d.aktTagSatz.TagPzv = 1;
      }
    }
    if (stop) break;
  }
  SortBupBer(d.vBupBer);
}

void NoteFill(const PersonDay& at, DayState& d) {
  RunState& r = Run();
  AzvSatz& azv = d.aktAzvSatz;
  FcdSollTeile& t = d.AbwTeile;
  auto fill = [](int32_t z) { return z == 13 || z == 19 || z == 20; };

  // The fill comes from the shift's target: out of 32 bits only by it.
  auto minutes = [](int64_t v) { return DayMinutes(v, kFehlerSchichtLesen, "SQLReadNek140Azv"); };
  // F is the part of the target still uncovered: 480 less 300 minutes of paid, UST and GLT time
  // leaves 180. It may go negative here and is not clipped until the Vhs minutes have been set
  // against it.
  int32_t F = minutes(static_cast<int64_t>(d.bSollFuellNotiz ? azv.AzvSol : azv.AzvSo2) - getBupSum("BEZ") -
                      getBupSum("UST") - getBupSum("GLT"));
  if (t.Bez == 0 && d.lAbwesenheitIst != 0) F = minutes(static_cast<int64_t>(F) - d.lAbwesenheitIst);

  for (int p = 0; p < 3; ++p) {
    if (!fill(t.Zwt[p])) continue;
    FcdSollTeil& part = t.Teil[p];
    part.Min = F > 0 ? F : 0;
    if (t.Zwt[p] != 19 || d.aktAzpSatz.AzpVhm != 1) continue;
    // rest is the part of the target that F does not cover. With a target of 480, F at 180 and 120
    // Vhs minutes, rest is 300, so all 120 move into F and Min, making both 300 and Vhs 0. F
    // carries over to the next part, so the order of the parts matters.
    const int64_t rest = static_cast<int64_t>(azv.AzvSol) - F;
    if (p != 1) {
      if (rest > 0 && rest <= static_cast<int64_t>(azv.AzvSol) + part.Vhs) {
        const int32_t v = rest <= part.Vhs ? static_cast<int32_t>(rest) : part.Vhs;
        F = minutes(static_cast<int64_t>(F) + v);
        part.Min = minutes(static_cast<int64_t>(part.Min) + v);
        part.Vhs -= v;
      }
    } else if (static_cast<int64_t>(F) + part.Vhs >= 0 && rest > 0) {
      F = minutes(static_cast<int64_t>(F) + part.Vhs);
      part.Min = F;
      part.Vhs = 0;
    }
  }

  if (d.lVhsTeil1 == 1 || d.lVhsTeil2 == 1 || d.lVhsTeil3 == 1) {
    F = minutes(static_cast<int64_t>(F) + t.Teil[1].Vhs + t.Teil[2].Vhs);
    // R is shared out in part order. With 30 left and Vhs of 40 and 50, the first part is cut to
    // 30 and the second to 0.
    int32_t R = F > 0 ? F : 0;
    for (int p = 0; p < 3; ++p) {
      FcdSollTeil& part = t.Teil[p];
      if (part.Vhs == 0) continue;
      if (part.Vhs > R) {
        part.Vhs = R;
        R = 0;
      } else {
        R -= part.Vhs;
        if (t.Zwt[p] != 19) part.Vhs = 0;
      }
    }
  }
  if (F < 0) F = 0;
  d.lFcdSoll = minutes(static_cast<int64_t>(d.lFcdSoll) + F);

  for (int p = 0; p < 3; ++p) {
    if (t.Zwt[p] != 13 && t.Zwt[p] != 19) continue;
    const FcdSollTeil& part = t.Teil[p];
    // Paid minutes go to QelBez and to two sums, unpaid ones to QelUnb and UNB. Parts of kind 20
    // are filled above but get no credit here.
    auto credit = [&](int32_t v) {
      if (part.Bez == 1) {
        d.aktQelSatz.QelBez += v;
        addBupsum(v, "NOT_ANW");
        addBupsum(v, "BEZ");
      } else {
        d.aktQelSatz.QelUnb += v;
        addBupsum(v, "UNB");
      }
    };
    if (part.Min > 0) credit(part.Min);
    if (t.Zwt[p] == 19 && part.Vhs >= 1) credit(part.Vhs);
  }

  if (!r.bNurSaldo) {
    const std::string_view col = d.szSollFuellSpalte.view();
    const std::optional<TagSollColumn> c = col == "Tgs"   ? std::optional(TagSollColumn::Tgs)
                                           : col == "Hvs" ? std::optional(TagSollColumn::Hvs)
                                           : col == "Hns" ? std::optional(TagSollColumn::Hns)
                                                          : std::nullopt;
    if (!c || MemoUpdateNek327TagSoll(at.pnr, at.date, *c, F) != 1)
      ReportDb(at, "FcdSollFuell_TagUpd", 1033, "SQLUpdateNek327TagSoll");
  }

  const FcdSatz& fu = t.FcdFuell;
  const bool sol = (fu.FcdSol == 1 || fu.FcdZwt == 13 || fu.FcdZwt == 19) && azv.AzvSol != 0;
  if (sol || (fu.FcdZwt == 20 && azv.AzvSo2 != 0)) {
    // Balance 2 is also reduced by a direct posting at once, while for balance 1 just the
    // deduction is noted. Codes for balances 3 to 7 post theirs further down.
    d.lAbzugSaldo1 = fu.FcdFcd == 1 ? F : 0;
    d.lAbzugSaldo2 = fu.FcdFcd == 2 ? F : 0;
    if (fu.FcdFcd == 2) {
      d.bDirektBuchung = 1;
      addEditSysZkt(-std::abs(F), 2, 1);
    }
  } else {
    d.lAbzugSaldo1 = d.lAbzugSaldo2 = 0;
  }

  // The flag has to be up while the fill is posted and down again before the posting on the first
  // account of balance 4.
  d.bNullBuchung = 1;
  AddKonto(fu.FcdZkt, F, 1);
  if (fu.FcdFcd >= 3 && fu.FcdFcd <= 7) {
    d.bDirektBuchung = 1;
    addEditSysZkt(-F, fu.FcdFcd, 1);
  }
  d.bNullBuchung = 0;
  if (fu.FcdMjs == 3) {
    const Fixed<5> jahr = FirstAccountOfBalance(4);
    if (!jahr.empty()) AddKonto(jahr, F, 1);
  }
}

// A piece of a code's time: what its minimum is spread over, as in the day sums.
bool IsCodePiece(const BupBerSatz& b, const Fixed<3>& fcd) {
  return b.Fcd == fcd && std::strncmp(b.Typ, "ARB ", 4) != 0;
}

void IntervalPostings(DayState& d) {
  int32_t guard = 0;
  const std::vector<BupBerSatz>& v = d.vBupBer;
  // Postings are appended to the account list only, so the interval array
  // stays as it is while it is walked.
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (LoopGuard(guard, "bupBerZktIns")) break;
    const BupBerSatz& b = v[i];
    if (b.Zkt.empty()) continue;
    int32_t m = BupBerBis(b) - BupBerVon(b);
    if (b.FcdMin != -1) {
      // A code's minimum holds once a day: a cut absence is not raised piece
      // by piece. Each piece posts what the sums counted for it; the code's
      // last piece also takes what the minimum still lacks after the others.
      m = std::max(m, b.Counted);
      // With a minimum of 240 and two pieces counted at 60 and 90, the first posts 60. The last
      // lacks 240 - 60 = 180, which is more than its 90, so it posts 180 and the day reaches 240.
      bool last = true;
      int64_t earlier = 0;
      for (std::size_t j = 0; j < v.size(); ++j) {
        if (j == i || !IsCodePiece(v[j], b.Fcd)) continue;
        if (j > i) {
          last = false;
          break;
        }
        earlier += v[j].Counted;
      }
      if (last && b.FcdMin - earlier > m) m = static_cast<int32_t>(b.FcdMin - earlier);
    }
    // The maximum is applied after the minimum and therefore wins over it. It caps each piece
    // separately; -1 means no limit.
    if (b.FcdMax != -1 && m > b.FcdMax) m = b.FcdMax;
    FcdSatz c;
    if (ReadDayFcd(b.Fcd, &c) == 1 && c.FcdFcd >= 1 && c.FcdFcd <= 7) addEditSysZkt(-std::abs(m), c.FcdFcd, 1);
    // ARB intervals still reduce the code's balance above but get no account posting.
    if (b.Typ.view().find("ARB") == std::string_view::npos) AddKonto(b.Zkt, m, 1, b.Kst);
  }
}

void PresenceSubstitute(const PersonDay& at, DayState& d) {
  const FcdSatz& fcd = d.aktFcdSatz;
  if (fcd.FcdNum.empty() && fcd.FcdAnw != 1) return;
  const TagSatz& tag = d.aktTagSatz;
  const AzvSatz& azv = d.aktAzvSatz;
  const char* kst = d.aktZtgSatz.ZtgKst;
  int32_t D = 0;
  // Later lines override earlier ones, so Hns wins over Hvs and Hvs over Tgs.
  if (!tag.TagQel.empty()) D = tag.TagTgs;
  if (!tag.TagHtv.empty()) D = tag.TagHvs;
  if (!tag.TagHtn.empty()) D = tag.TagHns;
  std::optional<int32_t> S;
  switch (fcd.FcdZpt) {
    case 1: S = azv.AzvMav; break;
    case 2: S = azv.AzvGlv; break;
    case 3: S = azv.AzvKev; break;
    case 4: S = azv.AzvNov; break;
    default: break;
  }

  if (fcd.FcdPse == 1 && fcd.FcdAnw == 0) {
    // The code's time is inserted on trial to see how many more break minutes it brings. The
    // difference stays in the PSE sum, while the list is restored so that the trial interval does
    // not count as presence.
    const std::vector<BupBerSatz> saved = d.vBupBer;
    int32_t s = 0;
    if (S)
      s = *S;
    else if (fcd.FcdTyp == 2 && !saved.empty())
      s = BupBerVon(saved.front()) - D;
    else if (fcd.FcdTyp == 3 && !saved.empty())
      s = BupBerBis(saved.back()) + D;
    const int32_t before = getPseSum();
    Append(s, s + D, fcd.FcdNum, "BEZ", kst);
    SortBupBer(d.vBupBer);
    addBupsum(getPseSum() - before, "PSE");
    d.vBupBer = saved;
  }
  const int32_t von = S.value_or(0);
  if (fcd.FcdAnw != 1) return;
  // A code standing in for presence needs a day without intervals; otherwise the day is flagged
  // and nothing is inserted.
  if (!d.vBupBer.empty()) {
    d.aktTagSatz.TagFhl = 1;
    return;
  }

  int32_t bis = von + D;
  if (fcd.FcdZwt == 14) {
    // The time is clipped to the work frame. With a frame from 420 to 1020 and 480 minutes from
    // 360, 420 to 840 remains and K is 60: those minutes move from paid to unpaid and are taken
    // off the account. A time wholly outside the frame gives an empty interval, with K equal to D.
    const int32_t a = std::min(std::max(von, azv.AzvMav), azv.AzvMab);
    const int32_t e = std::max(std::min(bis, azv.AzvMab), a);
    const int32_t K = (bis - von) - (e - a);
    if (K > 0) {
      D -= K;
      d.aktQelSatz.QelBez -= K;
      addBupsum(K, "UNB");
      AddKonto(fcd.FcdZkt, -K, 1);
    }
    if (e - a <= azv.AzvSol) {
      Append(a, e, fcd.FcdNum, "BEZ_H-T", kst);
    } else {
      Append(a, a + azv.AzvSol, fcd.FcdNum, "BEZ_H-T", kst);
      Append(a + azv.AzvSol, e, fcd.FcdNum, "BEZ_H-T_M", kst);
    }
  } else {
    Append(von, bis, fcd.FcdNum, "BEZ_H-T", kst);
    if (fcd.FcdPse == 1) {
      int32_t sum = GetPauseSumme(d.vBupBer);
      int32_t rounds = 0;
      // Breaks lengthen the presence, which may bring further breaks, so this repeats until the
      // total stops growing. A presence ending at 960 with 30 new break minutes is extended to
      // 990; if that raises the total to 45, another 15 are added.
      for (;;) {
        if (++rounds > kAnwesenheitRunden) {
          char text[257];
          std::snprintf(text, sizeof text, "Schleifengrenze von %i bei %s erreicht. Abbruch durchgeführt.",
                        static_cast<int>(kAnwesenheitRunden), "bupBerAnw");
          ReportDb(at, text, 1, "SCHLEIFENBREAK", kLogTypNone);
          break;
        }
        PausenParam pp;
        BupBerParam bp;
        BreakContext(d, pp, bp);
        Pausenberechnung(pp, bp);
        const int32_t now = GetPauseSumme(d.vBupBer);
        if (now <= sum) break;
        Append(bis, bis + (now - sum), fcd.FcdNum, "BEZ_H-T", kst);
        bis += now - sum;
        sum = now;
      }
      addBupsum(sum, "PSE");
    }
  }
  addBupsum(fcd.FcdMab == 1 ? 0 : D, "BEZ");
}

}  // namespace

void BreakAndNoteFill(const PersonDay& at, DayState& d) {
  BreakInterruptions(d);
  if (d.bSollFuellNotiz == 1 || d.bSollFuellNotiz20 == 1) NoteFill(at, d);
  if (d.aktFcdSatzBch.FcdZwt == 13 && d.bLetzteBuchungOffen == 1) {
    d.aktTagSatz.TagFhl = 0;
    d.aktTagSatz.TagGeh = 0;
  }
  // Postings come before the substitute, so the presence intervals it appends are not posted a
  // second time from the list. It may also set TagFhl again after the reset above.
  IntervalPostings(d);
  PresenceSubstitute(at, d);
}

}  // namespace qel
