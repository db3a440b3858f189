-- Client schema: persons, departments, accounting circles (the columns the
-- day evaluation reads) and employment periods.

CREATE TABLE Nek300Pnr (
  PnrNum VARCHAR(8) NOT NULL PRIMARY KEY,
  PnrNam VARCHAR(50)
);

CREATE TABLE O1002ABTEILUNG (
  AbtNum VARCHAR(15) NOT NULL PRIMARY KEY,
  AbtLst VARCHAR(5)
);

CREATE TABLE O1001ABRKREIS (
  AkrNum VARCHAR(5) NOT NULL PRIMARY KEY,
  AkrVws VARCHAR(5),
  AkrEbn INTEGER,
  AkrAzr INTEGER,
  AkrTag INTEGER,
  AkrRrm INTEGER,
  AkrLug VARCHAR(5),
  AkrTxt VARCHAR(30),
  AkrKtx VARCHAR(10)
);

-- No key: periods of one person may overlap, and the readers must choose
-- between them (latest or earliest start) rather than be spared the choice.
-- BsvMma came with the middle level, the last five columns with the newest.
CREATE TABLE Nek310Bsv (
  BsvPnr VARCHAR(8) NOT NULL,
  BsvGvo TIMESTAMP NOT NULL,
  BsvGbi TIMESTAMP,
  BsvAkr VARCHAR(5),
  BsvKal VARCHAR(5),
  BsvSal VARCHAR(5),
  BsvUrl VARCHAR(5),
  BsvLfz VARCHAR(50),
  BsvSfr VARCHAR(5),
  BsvTgs INTEGER,
  BsvWch INTEGER,
  BsvMon INTEGER,
  BsvJhr INTEGER,
  BsvAgm INTEGER,
  BsvAbr VARCHAR(13),
  BsvBgr INTEGER,
  BsvLug VARCHAR(10),
  BsvJaz INTEGER,
  BsvJur INTEGER,
  BsvAgv INTEGER,
  BsvMma INTEGER,
  BsvPrz DOUBLE PRECISION,
  BsvJam VARCHAR(5),
  BsvDwt INTEGER,
  BsvHwd INTEGER
);
CREATE INDEX Nek310Bsv_Pnr ON Nek310Bsv (BsvPnr, BsvGvo);
