-- Client schema: balance rules of the clean-up (caps, capping accounts and
-- transfers per account and rule period), grouped in sets named by the
-- employment period.

CREATE TABLE Nek153Sa1 (
  Sa1Num VARCHAR(5) NOT NULL,
  Sa1Zkt VARCHAR(5) NOT NULL,
  Sa1Ztr INTEGER NOT NULL,
  Sa1Lfn INTEGER NOT NULL,
  Sa1Max INTEGER,
  Sa1Kmx VARCHAR(5),
  Sa1Min INTEGER,
  Sa1Kmn VARCHAR(5),
  Sa1Pzx INTEGER,
  Sa1Pzn INTEGER,
  Sa1Beg INTEGER,
  Sa1Gsx INTEGER,
  Sa1Gsn INTEGER,
  Sa1Fkx INTEGER,
  Sa1Fkn INTEGER,
  Sa1Tkx INTEGER,
  Sa1Tkn INTEGER,
  Sa1Sdt TIMESTAMP,
  Sa1Edt TIMESTAMP,
  Sa1Wrt INTEGER,
  Sa1Bsv INTEGER,
  Sa1Nul INTEGER,
  Sa1Msb INTEGER,
  Sa1Zkb VARCHAR(5),
  Sa1Ust INTEGER,
  PRIMARY KEY (Sa1Num, Sa1Zkt, Sa1Ztr, Sa1Lfn)
);
