// Postings of the weekly overtime calculation: a band portion leaves the
// row's overtime account and goes to the accounts of its band.
#include <cstdlib>

#include "dayeval/supplement_valuation.h"
#include "dayeval/zazu_lists.h"
#include "db/status.h"
#include "period/weekly_calc.h"
#include "shared/error_log.h"
#include "shared/luall_sql.h"
#include "sql/period/overtime_days.h"

namespace qel {

// Keeps the first answer per date, including a failed one: its error code is returned again
// without another read. The date suffices as key because one object serves one person.
int32_t CWochBer::ReadVr1(const ZkaZeitscheibe& row, Vr1Satz* vr1) {
  auto it = m_Vr1.find(row.Dtm);
  if (it == m_Vr1.end()) {
    Vr1Satz r;
    int32_t rc = SQLReadNek151Vr1Tag(row.Pnr, row.Dtm, &r);
    if (rc != db::kOk) r = Vr1Satz{};
    it = m_Vr1.emplace(row.Dtm, std::make_pair(rc, r)).first;
  }
  *vr1 = it->second.second;
  return it->second.first;
}

void CWochBer::UpdZuschlagskonten(const ZkbSatz& zkb, int32_t vorzeichen) { WriteLinked(zkb, vorzeichen); }

void CWochBer::AddKontoZeitscheibe(const ZkbSatz& zkb, bool mitZuschlag) { WritePosting(zkb, mitZuschlag); }

void CWochBer::Bucheauf(const ZkaZeitscheibe& row, const char* konto, int32_t minuten) {
  ZkbSatz z = Posting(row, konto, minuten);
  AddKontoZeitscheibe(z, true);
  // m_VmVon is 0 unless the week crosses a month end. The second posting differs in its period
  // type and is written without surcharges.
  if (m_VmVon != 0 && row.Dtm >= m_VmVon && row.Dtm <= m_VmBis) {
    z.Ztr = 4;
    AddKontoZeitscheibe(z, false);
  }
}

bool CWochBer::BucheZeitZulagen(const ZkaZeitscheibe& row, const char* zs1Num, int32_t minuten, char art,
                                const Vr1Satz& vr1, bool meldeFehler) {
  ZaZuMeldungsListe* meldungen = nullptr;
  ZaZuKontenListe* konten = nullptr;
  bool gebucht = false;
  // The interval starts at the row's begin and lasts as long as the portion, whichever part of the
  // row the portion came from.
  if (!AddMldInfo(&meldungen, row.Von, row.Von + minuten, zs1Num, row.Zpz, "", "", art, "", 0, 0, 100, "", 1)) {
    if (meldeFehler) Log("Fehler: Meldungsinfo ermitteln\n");
  } else if (!ZaZuBerechne(meldungen, &konten, &vr1, 0)) {
    if (meldeFehler) Log("Fehler: Konteninfo ermitteln.\n");
  } else if (konten) {
    for (const ZaZuKonto& k : konten->entries) {
      // Each account receives the whole portion, not a share: 30 minutes on two accounts are 30 on
      // each.
      Bucheauf(row, k.Konto, minuten);
      gebucht = true;
    }
  }
  // Reached on every path, so the lists are released after a failed step too; a pointer may still
  // be null here.
  ZaZuFreeMeldungen(meldungen);
  ZaZuFreeKonten(konten);
  return gebucht;
}

void CWochBer::UpdZeitscheibeZuschlag(const ZkaZeitscheibe& row, const Bs1Satz& line, int32_t minuten) {
  Vr1Satz vr1;
  int32_t rc = ReadVr1(row, &vr1);
  // The failure is only logged; the valuation goes on with the empty rule.
  if (rc != db::kOk) Log("Fehler: Verrechnungsart (2) Tagestyp lRC: %ld\n", static_cast<long>(rc));
  // Books the offset part as 'N' without taking anything off the overtime account, unlike
  // UpdZeitkonten.
  if (row.Timed && !line.Bs1Zsn.empty()) BucheZeitZulagen(row, line.Bs1Zsn, minuten, 'N', vr1, false);
}

// Takes the portion off the overtime account and its linked accounts first, then credits it
// through exactly one branch of the chain below. The order of the branches decides, since a row
// can meet the conditions of several.
void CWochBer::UpdZeitkonten(const ZkaZeitscheibe& row, const Bs1Satz& line, int32_t minuten, int32_t ohneZuschlag,
                             char art) {
  Trace("***Beginn UpdZeitkonten***\n");
  Log("Info: UpdZeitkonto: Mehrarbeitskonto = %s\n", row.Zkm.c_str());
  Log("Info: UpdZeitkonto: Stundengrenze = %d\n", line.Bs1Std);
  Log("Info: UpdZeitkonto: Stunden = %d\n", minuten);
  Log("Info: UpdZeitkonto: Stunden ohne Zuschlag = %d\n", ohneZuschlag);
  Log("Info: UpdZeitkonto: Zeitart = %c\n", art);

  Vr1Satz vr1;
  int32_t rc = ReadVr1(row, &vr1);
  if (rc != db::kOk) Log("Fehler: Verrechnungsart(1) Tagestyp RC: %d\n", rc);
  Trace("Ende Verrechnungsart einlesen\n");

  ZkbSatz ab = Posting(row, row.Zkm, minuten);
  rc = SQLUpdateNek331ZkbSub(&ab);
  if (rc != db::kOk)
    Log("Fehler: Update Mehrarbeitskonto (alt) Konto:%s Wert:%ld RC: %d\n", ab.Zkt.c_str(), static_cast<long>(minuten),
        rc);
  Trace("Ende Sub Mehrarbeitskonto\n");
  // The factor -1 makes the linked accounts follow the deduction.
  UpdZuschlagskonten(ab, -1);
  Trace("Ende update Zuschlagskontenkonten\n");

  if (!row.Zus.empty()) {
    Trace("Beginn Sonderbehandlung Zuschlagskonten \n");
    // Percentages from 1 to 100 are used as they stand, above 100 only the excess counts, and 0 or
    // less counts as 100. 60 minutes at 150 percent thus take 30 off the surcharge account.
    int32_t prz = row.Prz >= 1 && row.Prz <= 100 ? row.Prz : row.Prz > 100 ? row.Prz - 100 : 100;
    ZkbSatz zus = Posting(row, row.Zus, minuten * prz / 100);
    rc = SQLUpdateNek331ZkbSub(&zus);
    if (rc != db::kOk)
      Log("Fehler: Update Mehrarbeitskonto (alt) Konto:%s Wert:%ld RC: %d\n", zus.Zkt.c_str(),
          static_cast<long>(zus.Std), rc);
    UpdZuschlagskonten(zus, -1);
  }

  // What the band books; minutes taken off above and booked nowhere are
  // written to the log.
  bool gebucht = false;
  auto buche = [&](const char* konto, int32_t m) {
    Bucheauf(row, konto, m);
    gebucht = true;
  };
  if (art == 'N' && !row.Timed) {
    Trace("Beginn Normalzeit ohne ZeitZulagen \n");
    // Without a normal-time account nothing is credited, although the deduction above has been
    // made; the last log line then records the minutes.
    if (m_Nrm.IsEmpty()) {
      Log("Info: UpdZeitkonto: Kein Normalzeitkonto eingestellt\n");
    } else {
      AddKontoZeitscheibe(Posting(row, m_Nrm, minuten), true);
      gebucht = true;
    }
  } else if (row.Timed && !line.Bs1Zsm.empty()) {
    Trace("Beginn ZeitZulagen \n");
    // An 'N' portion uses Bs1Zsn instead of Bs1Zsm and books nothing when that is empty; it does
    // not fall through to the later branches.
    if (art == 'M')
      gebucht = BucheZeitZulagen(row, line.Bs1Zsm, minuten, 'M', vr1, true);
    else if (!line.Bs1Zsn.empty())
      gebucht = BucheZeitZulagen(row, line.Bs1Zsn, minuten, 'N', vr1, false);
  } else if (line.Bs1Prz > 0 && !vr1.Vr1Zgs.empty()) {
    Trace("Beginn Saldenkonto \n");
    // Only the part above 100 percent is a surcharge: 125 gives 25, while 100 or less gives 0.
    int32_t prozent = line.Bs1Prz > 100 ? line.Bs1Prz - 100 : 0;
    buche(vr1.Vr1Zgs, minuten);
    if (prozent == 0) {
      if (!line.Bs1Zkz.empty()) buche(line.Bs1Zkz, minuten);
    } else if (!vr1.Vr1Mzp.empty()) {
      int32_t x = minuten * prozent;
      int32_t anteil = x / 100;
      // Rounds half up on the remainder: 50 minutes at 25 percent give 1250, so 12 with remainder
      // 50, which becomes 13.
      if (std::abs(x % 100) / 10 >= 5) anteil += 1;
      buche(vr1.Vr1Mzp, anteil);
    } else if (!line.Bs1Zkz.empty()) {
      // Without an account in Vr1Mzp, the full minutes go to Bs1Zkz instead of the percentage
      // share.
      buche(line.Bs1Zkz, minuten);
    }
    Trace("***Ende UpdZeitkonten***\n");
  } else if (line.Bs1Prz >= 0) {
    Trace(line.Bs1Prz > 0 ? "Beginn Saldenkonto Verrechnungsart \n" : "Beginn Keine Saldenkonto angegeben \n");
    if (!line.Bs1Zkm.empty()) buche(line.Bs1Zkm, minuten);
    if (!line.Bs1Zkz.empty()) buche(line.Bs1Zkz, minuten);
    Trace("***Ende UpdZeitkonten***\n");
  } else {
    Trace("***Ende UpdZeitkonten***\n");
  }
  if (!gebucht) Log("Info: UpdZeitkonto: Stunden ohne Buchung = %d\n", minuten);
}

}  // namespace qel
