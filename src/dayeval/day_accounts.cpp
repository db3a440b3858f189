#include "dayeval/day_accounts.h"

#include <algorithm>
#include <cstring>

#include "dayeval/account_master.h"
#include "dayeval/account_posting.h"
#include "dayeval/day_state.h"
#include "db/families.h"
#include "shared/error_log.h"
#include "shared/luall_sql.h"
#include "shared/run_state.h"
#include "sql/dayeval/transfer_rules.h"

namespace qel {
namespace {

bool IsEmpty(const char* s) { return !s || !*s; }

// Collects one posting; the code of the entry it went into, -1 when none.
// expandedBy: the code of the entry of the account whose link this is, -1
// for the account itself.
int32_t Collect(const char* konto, const char* kst, int32_t nummer, int32_t minuten, int32_t expandedBy, bool* voll) {
  if (*voll) return -1;
  ZaZuKonto k;
  k.Konto = konto;
  k.Kst = kst;
  k.Nummer = nummer;
  k.Minuten = minuten;
  k.Inhalt = minuten;
  k.Erweitert = minuten;  // the links follow here; a link's own links are not posted
  // The writer would expand an entry of any code but 999 into its links and
  // move their balances: here the links are entries of their own, and these
  // minutes move a link's balance when its entry's own code moves none.
  k.Verknuepft = expandedBy != -1 && expandedBy != kKontoDirekt ? minuten : 0;
  if (!ZaZuAddKonto(&Day().vZaZuKonten, k)) {
    *voll = true;
    return -1;
  }
  const ZaZuKonto* e = ZaZuFindKonto(Day().vZaZuKonten, k);
  return e ? e->Nummer : -1;
}

// The first account of a balance number, empty when there is none.
void FirstAccount(int32_t saldoNr, Fixed<5>* konto) {
  konto->clear();
  if (const std::vector<const ZktSatz*>* konten = AccountsOfBalance(saldoNr)) {
    if (!konten->empty()) *konto = konten->front()->ZktNum;
    return;
  }
  char z[6] = {};
  if (SQLOpenNek130Zkt(saldoNr) && SQLFetchNek130Zkt(z) == 0) *konto = z;
  SQLCloseNek130Zkt();
}

}  // namespace

bool LacksCostAssignment(const PersonDay& at) {
  DayState& d = Day();
  if (!d.aktZtgSatz.ZtgKtr.empty() && !d.aktZtgSatz.ZtgKrt.empty()) return false;
  if (!d.bOhneKostenGemeldet) {
    d.bOhneKostenGemeldet = 1;
    ReportDb(at, "Tageszuordnung ohne Kostenträger oder Kostenart: keine Zeitkontenbuchungen", 1003, "AddEditZkb2",
             kLogTypNone);
  }
  return true;
}

void AddKonto(const char* konto, int32_t minuten, int32_t modus, const char* kst) {
  DayState& d = Day();
  if (!d.bNullBuchung && (IsEmpty(konto) || minuten == 0)) return;
  if (LacksCostAssignment(CurrentPersonDay())) return;
  Trace("Konto: %s, Kst.: %s, Stunden: %d\n", konto ? konto : "", kst ? kst : "", minuten);

  ZkbSatz& z = d.aktZkbSatz;
  z.Ztr = 1;
  z.Dtm = Run().lDatum;
  z.Kst = IsEmpty(kst) ? d.aktZtgSatz.ZtgKst.c_str() : kst;
  z.Ktr = d.aktZtgSatz.ZtgKtr;
  z.Krt = d.aktZtgSatz.ZtgKrt;
  z.Zkt = konto;
  z.Std = minuten;
  z.Sto = minuten;

  const bool ohneJhr = d.aktJazSatz.JazMod.empty();
  bool voll = false;
  auto gilt = [&](const char* k) { return !IsEmpty(k) && !(ohneJhr && std::strcmp(k, "JHR") == 0); };
  // A merged entry keeps its first code: that code decides what its links do.
  const int32_t code = gilt(z.Zkt) ? Collect(z.Zkt, z.Kst, modus == 1 ? kKontoDirekt : 0, minuten, -1, &voll) : -1;
  Fixed<5> zz[4];
  LinkedAccounts(z.Zkt, zz);
  for (const Fixed<5>& v : zz)
    if (gilt(v)) Collect(v, z.Kst, modus == 1 ? kKontoVerknuepft : 0, minuten, code, &voll);
}

int32_t addEditSysZkt(int32_t minuten, int32_t saldoNr, int32_t modus) {
  DayState& d = Day();
  if (d.bDirektBuchung) modus = 1;
  int32_t durchlauf = 0;
  if (const std::vector<const ZktSatz*>* konten = AccountsOfBalance(saldoNr)) {
    for (const ZktSatz* z : *konten) {
      if (LoopGuard(durchlauf, "addEditSysZkt")) break;
      AddKonto(z->ZktNum, minuten, modus);
    }
  } else {
    SQLOpenNek130Zkt(saldoNr);
    for (;;) {
      if (LoopGuard(durchlauf, "addEditSysZkt")) break;
      char konto[6] = {};
      int32_t rc = SQLFetchNek130Zkt(konto);
      if (rc == db::kNoData) break;
      if (rc != 0) {
        WriteErrorLog(0, "SysZkt", Run().szPnr, Run().lDatum, 1034, "SQLFetchNek130Zkt", kLogTypDb);
        break;
      }
      AddKonto(konto, minuten, modus);
    }
    SQLCloseNek130Zkt();
  }
  d.bDirektBuchung = 0;
  return 1;
}

void MeldungspaarKonten(const PsmSatz& psm, const PseSatz* regeln, int32_t anzahlRegeln,
                        const ZaZuMeldungsListe* liste) {
  if (!psm.PsmZui && !psm.PsmUzi) return;
  const int32_t n = regeln ? std::max(0, std::min(psm.PsmAnz, anzahlRegeln)) : 0;
  auto gutschreiben = [&](int32_t minuten) {
    for (int32_t r = 0; r < n; ++r)
      if (regeln[r].PseBpu > 0 && regeln[r].PseAfu <= minuten) AddKonto(regeln[r].PseZkt, regeln[r].PseBpu, 0);
  };
  int32_t gesamt = 0, lauf = 0;
  if (liste) {
    const std::size_t count = liste->entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      const ZaZuMeldung& m = liste->entries[i];
      const bool letztes = i + 1 == count;
      if (m.Aza == 'M') {
        gesamt += m.Bis - m.Von;
        lauf += m.Bis - m.Von;
        if (psm.PsmZui == 1 && letztes && lauf > 0) gutschreiben(lauf);
        continue;
      }
      if (m.Aza == 'P' && !letztes) continue;  // a break inside overtime keeps the run
      if (psm.PsmZui == 1 && lauf > 0) gutschreiben(lauf);
      if (m.Aza != 'P') lauf = 0;
    }
  }
  if (psm.PsmUzi == 1 && gesamt > 0) gutschreiben(gesamt);
}

void NegativSaldoKorrektur(const char* pnr, int32_t date) {
  Fixed<5> konto;
  FirstAccount(2, &konto);
  if (konto.empty()) return;
  int32_t summe = 0;
  if (SQLSumNek331ZkbNeg(pnr, date, konto, &summe) != db::kOk || summe >= 0) return;
  DayState& d = Day();
  AddKonto("NEG", -summe, 0);
  AddEditZkb2(pnr, date, d.vZaZuKonten);
  d.vZaZuKonten = ZaZuFreeKonten(d.vZaZuKonten);
  d.vZaZuMeldungen = ZaZuFreeMeldungen(d.vZaZuMeldungen);
}

void NegativSaldoKorrektur() { NegativSaldoKorrektur(Run().szPnr, Run().lDatum); }

}  // namespace qel
