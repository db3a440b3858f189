-- Client schema: the rules of a day: offsetting rules, working-time rules,
-- break models with their segments, personal corrections of the segments.

-- Offsetting rules; the further columns belong to the period calculations.
-- No key: a second row for one rule and day type must make the read fail.
CREATE TABLE Nek151Vr1 (
  Vr1Num VARCHAR(13),
  Vr1Ttp VARCHAR(3),
  Vr1Fc1 VARCHAR(3),
  Vr1Fc2 VARCHAR(3),
  Vr1Fhl VARCHAR(5),
  Vr1Zgs VARCHAR(5),
  Vr1Mzp VARCHAR(5),
  Vr1Zzp VARCHAR(5),
  Vr1Sta INTEGER
);
CREATE INDEX Nek151Vr1_Num ON Nek151Vr1 (Vr1Num, Vr1Ttp);

CREATE TABLE Nek141Azp (
  AzpNum VARCHAR(5) NOT NULL PRIMARY KEY,
  AzpMin INTEGER,
  AzpVor INTEGER,
  AzpNac INTEGER,
  AzpVer INTEGER,
  AzpTkt INTEGER,
  AzpTok INTEGER,
  AzpTog INTEGER,
  AzpMtk INTEGER,
  AzpMax INTEGER,
  AzpWeg INTEGER,
  AzpWkt VARCHAR(5),
  AzpVhm INTEGER,
  AzpVht INTEGER,
  AzpGmz INTEGER,
  AzpTxt VARCHAR(30),
  AzpKtx VARCHAR(10),
  AzpZgs INTEGER,
  AzpTak INTEGER,
  AzpZmt VARCHAR(5)
);

CREATE TABLE Nek142Psm (
  PsmNum VARCHAR(5) NOT NULL PRIMARY KEY,
  PsmAnz INTEGER,
  PsmVar INTEGER,
  PsmGeb INTEGER,
  PsmAnt INTEGER,
  PsmOps INTEGER,
  PsmUnt INTEGER,
  PsmAni INTEGER,
  PsmBez INTEGER,
  PsmAnw INTEGER,
  PsmZsb INTEGER,
  PsmZkt VARCHAR(5),
  PsmBup INTEGER,
  PsmUzi INTEGER,
  PsmZui INTEGER,
  PsmGkz INTEGER,
  PsmZpp INTEGER
);

CREATE TABLE Nek143Pse (
  PseNum VARCHAR(5) NOT NULL,
  PseLfd INTEGER NOT NULL,
  PseVon INTEGER,
  PseBis INTEGER,
  PseMin INTEGER,
  PseMax INTEGER,
  PseInt INTEGER,
  PsePse INTEGER,
  PseBez INTEGER,
  PseAfu INTEGER,
  PseBpu INTEGER,
  PseZkt VARCHAR(5),
  PRIMARY KEY (PseNum, PseLfd)
);

-- No key: two corrections of one segment are allowed (the later one wins).
CREATE TABLE Nek323Gps (
  GpsPnr VARCHAR(8),
  GpsDtm TIMESTAMP,
  GpsLfd INTEGER,
  GpsVon INTEGER,
  GpsBis INTEGER,
  GpsMin INTEGER,
  GpsMax INTEGER,
  GpsInt INTEGER,
  GpsPse INTEGER
);
CREATE INDEX Nek323Gps_Pnr ON Nek323Gps (GpsPnr, GpsDtm);
