-- Shared schema NEKBASIS: parameter queue, log, error and text tables.
-- One text for SQLite and PostgreSQL: plain types, dates as TIMESTAMP.

CREATE TABLE Nek001Prm (
  PrmNum INTEGER NOT NULL,
  PrmLfd INTEGER NOT NULL,
  PrmSch VARCHAR(20),
  PRMUSR VARCHAR(20),
  PRMDAT TIMESTAMP,
  PrmPnr VARCHAR(8),
  PrmDvo TIMESTAMP,
  PrmDbi TIMESTAMP,
  PrmInh VARCHAR(20),
  PrmAdt TIMESTAMP,
  PRIMARY KEY (PrmNum, PrmLfd)
);

CREATE TABLE Nek001Log (
  LogPrg VARCHAR(30),
  LogStz VARCHAR(14),
  LogPrm VARCHAR(150),
  LogSch VARCHAR(20),
  LogPnr VARCHAR(8),
  LogDtm TIMESTAMP,
  LogMod VARCHAR(10),
  LogFkt VARCHAR(50),
  LogTErr INTEGER,
  LogTTxt VARCHAR(256),
  LogSErr INTEGER,
  LogSTxt VARCHAR(256),
  LogMsg VARCHAR(256),
  LogTyp INTEGER,
  LogDat TIMESTAMP
);
CREATE INDEX Nek001Log_Dat ON Nek001Log (LogDat);

CREATE TABLE Nek001Err (
  ErrPrm INTEGER,
  ErrLfd INTEGER,
  ErrDat TIMESTAMP,
  ErrPnr VARCHAR(8),
  ErrKey INTEGER
);

CREATE TABLE Nek102Whl (
  FtxNumSpr INTEGER NOT NULL,
  FtxWhl INTEGER NOT NULL,
  FtxSpr INTEGER NOT NULL,
  FtxDok VARCHAR(256),
  PRIMARY KEY (FtxNumSpr, FtxWhl, FtxSpr)
);
