-- Client schema: day assignment (one planning row per person and day) and
-- the accounting periods of the accounting circles.

-- Parent of the day balance rows: a balance row for a day without an
-- assignment row must fail with the parent-key error.
CREATE TABLE Nek329Ztg (
  ZtgPnr VARCHAR(8) NOT NULL,
  ZtgVon TIMESTAMP NOT NULL,
  ZtgAkr VARCHAR(5),
  ZtgAbt VARCHAR(15),
  ZtgKst VARCHAR(30),
  ZtgKtr VARCHAR(6),
  ZtgKrt VARCHAR(4),
  ZtgAgr VARCHAR(13),
  ZtgTag INTEGER,
  ZtgBsd VARCHAR(13),
  ZtgVra VARCHAR(13),
  ZtgAzt VARCHAR(5),
  ZtgTtp VARCHAR(3),
  ZtgSch INTEGER,
  ZtgSta INTEGER,
  ZtgAtv TIMESTAMP,
  ZtgAtb TIMESTAMP,
  ZtgAtu TIMESTAMP,
  ZtgAte TIMESTAMP,
  ZtgDat TIMESTAMP,
  ZtgErf VARCHAR(20),
  PRIMARY KEY (ZtgPnr, ZtgVon)
);

-- No key: two periods of one circle covering the same day must make the
-- period read fail rather than pick one of them.
CREATE TABLE Nek330Abr (
  AbrAkr VARCHAR(5),
  AbrNum INTEGER,
  AbrVon TIMESTAMP,
  AbrBis TIMESTAMP,
  AbrSts INTEGER
);
CREATE INDEX Nek330Abr_Akr ON Nek330Abr (AbrAkr, AbrVon);
