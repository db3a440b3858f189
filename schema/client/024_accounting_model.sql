-- Client schema: accounting models and their hour limits per day type.

CREATE TABLE Nek150Bsd (
  BsdNum VARCHAR(13) NOT NULL PRIMARY KEY,
  BsdWoa INTEGER,
  BsdZfm INTEGER,
  BsdZga INTEGER,
  BsdZkt VARCHAR(5),
  BsdAgt INTEGER,
  BsdZtr INTEGER,
  BsdNrm VARCHAR(5),
  BsdVhs INTEGER,
  BsdTxt VARCHAR(30),
  BsdKtx VARCHAR(10),
  BsdZzu INTEGER,
  BsdZag INTEGER,
  BsdSoS INTEGER,
  BsdNmv INTEGER,
  BsdNpk INTEGER,
  BsdNpb INTEGER,
  BsdZkn VARCHAR(5),
  BsdTgn INTEGER,
  BsdAmp VARCHAR(5),
  BsdGrv INTEGER,
  BsdGrb INTEGER,
  BsdGev INTEGER,
  BsdGeb INTEGER,
  BsdNk1 VARCHAR(5),
  BsdNs1 INTEGER,
  BsdNk2 VARCHAR(5),
  BsdNs2 INTEGER,
  BsdNk3 VARCHAR(5),
  BsdNs3 INTEGER
);

-- No key: no column combination is relied on as unique, every column may be NULL.
CREATE TABLE Nek150Bs1 (
  Bs1Num VARCHAR(13),
  Bs1Ttp VARCHAR(3),
  Bs1Std INTEGER,
  Bs1Zsn VARCHAR(13),
  Bs1Zsm VARCHAR(13),
  Bs1Zkm VARCHAR(5),
  Bs1Zkz VARCHAR(5),
  Bs1Prz INTEGER,
  Bs1Sum INTEGER,
  Bs1Abg INTEGER,
  Bs1Agt INTEGER,
  Bs1Kzs INTEGER,
  Bs1Qel INTEGER,
  Bs1Glt INTEGER,
  Bs1Vhs INTEGER,
  Bs1Ztr INTEGER
);
CREATE INDEX Nek150Bs1_Ttp ON Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std);

-- A second limit table without day type; kept in the schema, read by nothing.
CREATE TABLE Nek150Bs2 (
  Bs2Num VARCHAR(13),
  Bs2Std INTEGER,
  Bs2Zkt VARCHAR(5),
  Bs2Zkm VARCHAR(5),
  Bs2Zkz VARCHAR(5),
  Bs2Prz INTEGER
);
