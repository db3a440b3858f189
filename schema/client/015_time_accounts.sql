-- Client schema: time-account rows and the account master.

-- One row per posting key; a second insert of a key fails as a duplicate,
-- which the writers answer by adding to the row.
CREATE TABLE Nek331Zkb (
  ZkbPnr VARCHAR(8) NOT NULL,
  ZkbZtr INTEGER NOT NULL,
  ZkbDtm TIMESTAMP NOT NULL,
  ZkbKst VARCHAR(30) NOT NULL,
  ZkbKtr VARCHAR(6) NOT NULL,
  ZkbKrt VARCHAR(4) NOT NULL,
  ZkbZkt VARCHAR(5) NOT NULL,
  ZkbStd INTEGER,
  ZkbTge INTEGER,
  ZkbStg INTEGER,
  ZkbSto INTEGER,
  ZkbSta INTEGER,
  ZkbDat TIMESTAMP,
  ZkbBem VARCHAR(50),
  PRIMARY KEY (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt)
);

CREATE TABLE Nek130Zkt (
  ZktNum VARCHAR(5) NOT NULL PRIMARY KEY,
  ZktSnr INTEGER,
  ZktZz1 VARCHAR(5),
  ZktZz2 VARCHAR(5),
  ZktZz3 VARCHAR(5),
  ZktZz4 VARCHAR(5),
  ZktPri INTEGER,
  ZktTge INTEGER
);
CREATE INDEX Nek130Zkt_Snr ON Nek130Zkt (ZktSnr);
