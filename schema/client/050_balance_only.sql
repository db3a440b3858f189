-- Client schema: the result row of balance-only requests and the protocol
-- of day-note cancellations.

-- One row per person: a second insert for the person must fail, so that the
-- start of a request falls back to resetting the row it finds.
CREATE TABLE Nek320Sal (
  SalPnr VARCHAR(8) NOT NULL,
  SalDtm INTEGER,
  SalMin INTEGER,
  SalSa1 INTEGER,
  SalSa2 INTEGER,
  SalSa3 INTEGER,
  SalSa4 INTEGER,
  SalSa5 INTEGER,
  SalSa6 INTEGER,
  SalSa7 INTEGER,
  PRIMARY KEY (SalPnr)
);

-- Protocol key of a person for a validity period; the engine only reads it.
CREATE TABLE Nek382BVF (
  BVFPNR VARCHAR(8),
  BVFVON TIMESTAMP,
  BVFBIS TIMESTAMP,
  BVFKEY VARCHAR(14)
);
CREATE INDEX Nek382BVF_Pnr ON Nek382BVF (BVFPNR, BVFVON);

-- The engine only inserts protocol rows.
CREATE TABLE Nek382PRT (
  PRTKEY VARCHAR(14),
  PRTZPK VARCHAR(14),
  PRTNAM VARCHAR(50),
  PRTNUM INTEGER,
  PRTWHL INTEGER
);
