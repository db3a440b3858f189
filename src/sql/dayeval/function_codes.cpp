/*
 * Reads function codes from Nek131Fcd by their number, either as a whole row at the column level
 * of the schema or as a few columns for one purpose. The readers differ mainly in how they treat a
 * NULL column: it can pass, fail the read, become a default or leave the caller's value alone.
 * That choice is made by the indicator setting and by the start values of the locals. All return 1
 * or 0 and write their outputs after the status check.
 */
#include "sql/dayeval/function_codes.h"

#include <cstring>
#include <vector>

#include "db/runtime.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Ind;
using db::Sql;

// These 29 columns must match the first 29 entries of FcdDests in order, since binding goes by
// position.
#define FCD_BASE                                                                                                     \
  "FcdNum, FcdTyp, FcdKrt, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, " \
  "FcdAnw, FcdZpt, FcdTrm, FcdPri, FcdLoe, FcdKor, FcdTkt, FcdWeg, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdKtx, FcdMd1, " \
  "FcdMd2"

// Statements by column level, oldest first.
const char* const kFcdRead[] = {
    "select " FCD_BASE " from Nek131Fcd where FcdNum = :1",
    "select " FCD_BASE ", FcdInf from Nek131Fcd where FcdNum = :1",
    "select " FCD_BASE ", FcdInf, FcdMjs from Nek131Fcd where FcdNum = :1",
    "select " FCD_BASE ", FcdInf, FcdMjs, FcdAka, FcdBza from Nek131Fcd where FcdNum = :1",
};
#undef FCD_BASE

// Gives 29, 30, 31 and 33 destinations for levels 0 to 3, the same counts as the statements of
// kFcdRead. A new level needs a change in both places and in the newest level passed by
// SQLReadNek131Fcd.
std::vector<db::Dest> FcdDests(FcdSatz& r, int level) {
  std::vector<db::Dest> d = {db::To(r.FcdNum), db::To(r.FcdTyp), db::To(r.FcdKrt), db::To(r.FcdZwt), db::To(r.FcdStd),
                             db::To(r.FcdMin), db::To(r.FcdMax), db::To(r.FcdZkt), db::To(r.FcdVhs), db::To(r.FcdMab),
                             db::To(r.FcdFhl), db::To(r.FcdUnb), db::To(r.FcdSol), db::To(r.FcdPse), db::To(r.FcdAnw),
                             db::To(r.FcdZpt), db::To(r.FcdTrm), db::To(r.FcdPri), db::To(r.FcdLoe), db::To(r.FcdKor),
                             db::To(r.FcdTkt), db::To(r.FcdWeg), db::To(r.FcdSto), db::To(r.FcdFcd), db::To(r.FcdSoa),
                             db::To(r.FcdTxt), db::To(r.FcdKtx), db::To(r.FcdMd1), db::To(r.FcdMd2)};
  if (level >= 1) d.push_back(db::To(r.FcdInf));
  if (level >= 2) d.push_back(db::To(r.FcdMjs));
  if (level >= 3) {
    d.push_back(db::To(r.FcdAka));
    d.push_back(db::To(r.FcdBza));
  }
  return d;
}

// Takes the terminator along, so dst must hold 6 bytes. The size of dst is not checked.
void CopyText(char* dst, const Fixed<5>& src) { std::memcpy(dst, src.s, src.size() + 1); }

}  // namespace

int32_t SQLReadNek131Fcd(const char* fcd, FcdSatz* rec) {
  FcdSatz row;
  int32_t rc = db::WithFallback("Nek131Fcd", 3, [&](int level) {
    // Each attempt starts from an empty row, so columns that the level lacks arrive as 0 or empty
    // text.
    row = FcdSatz{};
    Sql q(kFcdRead[level]);
    q.in(fcd);
    for (const db::Dest& d : FcdDests(row, level)) q.out(d);
    return q.one();
  });
  // A NULL column does not fail the whole-row read, in contrast to SQLReadNek131FcdFcd and
  // SQLReadNek131FcdMax.
  if (rc != db::kOk && rc != db::kNullWithoutIndicator) return 0;
  *rec = row;
  return 1;
}

int32_t SQLReadNek131FcdFcd(const char* fcd, int32_t* value) {
  int32_t v = 0;
  // Without an indicator a NULL gives -1405, which the check below does not accept. The caller can
  // thus rely on a stored value whenever 1 is returned.
  int32_t rc = Sql("select FcdFcd from Nek131Fcd where FcdNum = :1").in(fcd).out(v, Ind::Without).one();
  if (rc != db::kOk) return 0;
  *value = v;
  return 1;
}

int32_t SQLReadNek131FcdPse(const char* fcd, int32_t* pse, int32_t* typ) {
  // With indicators, a NULL leaves these start values. The -1 keeps a missing type apart from a
  // stored type 0.
  int32_t p = 0, t = -1;
  int32_t rc = Sql("select FcdPse, FcdTyp from Nek131Fcd where FcdNum = :1").in(fcd).out(p).out(t).one();
  if (rc != db::kOk) return 0;
  *pse = p;
  *typ = t;
  return 1;
}

// One NULL among the three columns fails the read, and then none of the outputs is written, even
// if the other two had values.
int32_t SQLReadNek131FcdMax(const char* fcd, int32_t* max, int32_t* unb, char* zkt) {
  int32_t m = 0, u = 0;
  Fixed<5> z;
  int32_t rc = Sql("select FcdMax, FcdUnb, FcdZkt from Nek131Fcd where FcdNum = :1")
                   .in(fcd)
                   .out(m, Ind::Without)
                   .out(u, Ind::Without)
                   .out(z, Ind::Without)
                   .one();
  if (rc != db::kOk) return 0;
  *max = m;
  *unb = u;
  CopyText(zkt, z);
  return 1;
}

// Five numbers and the text in zkt are read from the caller first, so they must be set and their
// pointers valid even if the code does not exist. breakFlag is purely an output.
int32_t SQLReadNek131FcdTyp(const char* fcd, int32_t* max, int32_t* min, int32_t* unb, char* zkt, int32_t* soa,
                            int32_t* typ, int32_t* breakFlag) {
  // The caller's values serve as defaults: with *max at 480 and FcdMax NULL, 480 comes back. p
  // starts at 0 instead, so a NULL FcdPse gives breakFlag 0, as does any value other than 1.
  int32_t t = *typ, m = *max, n = *min, u = *unb, s = *soa, p = 0;
  Fixed<5> z(zkt);
  // The column order differs from the parameter order, and the destinations below follow the
  // columns.
  int32_t rc = Sql("select FcdTyp, FcdMax, FcdMin, FcdUnb, FcdZkt, FcdSoa, FcdPse from Nek131Fcd where FcdNum = :1")
                   .in(fcd)
                   .out(t)
                   .out(m)
                   .out(n)
                   .out(u)
                   .out(z)
                   .out(s)
                   .out(p)
                   .one();
  // Up to here the locals alone have changed, so a failed read leaves the caller's values
  // complete.
  if (rc != db::kOk) return 0;
  *typ = t;
  *max = m;
  *min = n;
  *unb = u;
  CopyText(zkt, z);
  *soa = s;
  *breakFlag = p == 1 ? 1 : 0;
  return 1;
}

}  // namespace qel
