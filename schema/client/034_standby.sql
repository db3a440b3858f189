-- Client schema: standby models and the standby model of an employee's day,
-- the cost assignment of an employee over a period, and the time-slice
-- supplement rules.

CREATE TABLE Nek324Brz (
  BrzPnr VARCHAR(8) NOT NULL,
  BrzDtm TIMESTAMP NOT NULL,
  BrzBmd VARCHAR(10),
  PRIMARY KEY (BrzPnr, BrzDtm)
);

CREATE TABLE Nek157Bm1 (
  Bm1Num VARCHAR(10) NOT NULL,
  Bm1Lfd INTEGER NOT NULL,
  Bm1Gvo TIMESTAMP,
  Bm1Gbi TIMESTAMP,
  Bm1Bsa INTEGER,
  Bm1Ein INTEGER,
  Bm1Wtg INTEGER,
  Bm1Ttp VARCHAR(3),
  Bm1Gew INTEGER,
  Bm1Gee INTEGER,
  Bm1Aze INTEGER,
  Bm1Uvo INTEGER,
  Bm1Ubi INTEGER,
  Bm1Zkt VARCHAR(5),
  Bm1Anw INTEGER,
  Bm1Zke VARCHAR(5),
  PRIMARY KEY (Bm1Num, Bm1Lfd)
);

-- No key: overlapping assignments must make the read fail.
CREATE TABLE Nek311Zuo (
  ZuoPnr VARCHAR(8),
  ZuoGvo TIMESTAMP,
  ZuoGbi TIMESTAMP,
  ZuoKst VARCHAR(30),
  ZuoKtr VARCHAR(6),
  ZuoKrt VARCHAR(4)
);
CREATE INDEX Nek311Zuo_Pnr ON Nek311Zuo (ZuoPnr, ZuoGvo);

CREATE TABLE Nek152Zs1 (
  Zs1Num VARCHAR(13),
  Zs1Lst VARCHAR(3),
  Zs1Fcd VARCHAR(3),
  Zs1Zpz VARCHAR(3),
  Zs1Von INTEGER,
  Zs1Bis INTEGER,
  Zs1Zkt VARCHAR(5),
  Zs1Zk2 VARCHAR(5),
  Zs1Zk3 VARCHAR(5),
  Zs1Zk4 VARCHAR(5),
  Zs1Prz INTEGER,
  Zs1Mkt VARCHAR(5),
  Zs1Mzk VARCHAR(5),
  Zs1Mzp INTEGER,
  Zs1Z1g INTEGER,
  Zs1Z2g INTEGER,
  Zs1Z3g INTEGER,
  Zs1Z4g INTEGER,
  Zs1Pr2 INTEGER,
  Zs1Pr3 INTEGER,
  Zs1Pr4 INTEGER,
  Zs1Z1n INTEGER,
  Zs1Z2n INTEGER,
  Zs1Z3n INTEGER,
  Zs1Z4n INTEGER
);
CREATE INDEX Nek152Zs1_Num ON Nek152Zs1 (Zs1Num, Zs1Zpz);
