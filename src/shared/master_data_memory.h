#pragma once
// Master data the evaluation reads every day and a run never writes, kept in
// memory after its first read: accounting models and their hour limits,
// offsetting and working-time rules, break models with their segments, the
// departments' supplement lists. Entries belong to one client schema and one
// request; a run does not see edits of other processes to these tables while
// a request is worked. Only successful reads are kept, so a failing read is
// made, and reported, each time as before.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "dayeval/sql/accounting_model.h"
#include "dayeval/sql/day_rules.h"

namespace qel {

struct MasterDataMemory {
  bool on = true;
  std::string schema;
  std::map<std::string, BsdSatz> bsd;
  std::map<std::string, std::vector<Bs1Satz>> bs1;
  std::map<std::string, Vr1Satz> vr1;
  std::map<std::string, AzpSatz> azp;
  std::map<std::string, PsmSatz> psm;
  std::map<std::string, std::vector<PseSatz>> pse;
  std::map<std::string, std::string> abt;  // status digit ("0" or "1" for 1403), then the list
  int64_t hits = 0;
};

MasterDataMemory& Memory();
// Forgets every entry (the switch stays).
void ClearMasterDataMemory();
// Tests compare a run with the memory to one without it.
void SetMasterDataMemoryOn(bool on);

// The readers as the day loop calls them; results as the statements give them.
int32_t MemoReadNek150Bsd(const char* bsd, BsdSatz* rec);
int32_t MemoReadNek151Vr1(const char* vra, const char* ttp, Vr1Satz* rec);
int32_t MemoReadNek141Azp(const char* azp, AzpSatz* rec);
int32_t MemoReadNek142Psm(const char* psm, PsmSatz* rec);
int32_t MemoReadO1002AbtLst(const char* abt, char* code);

// Rows of an array loaded before under the key; true with *rows set.
bool MemoRows(std::map<std::string, std::vector<Bs1Satz>>& m, const std::string& key,
              const std::vector<Bs1Satz>** rows);
bool MemoRows(std::map<std::string, std::vector<PseSatz>>& m, const std::string& key,
              const std::vector<PseSatz>** rows);

}  // namespace qel
