-- Client schema: booking pairs of the evaluated days.

-- A pair is found again by person, start date, start time and start function;
-- writing it a second time fails with a duplicate key.
CREATE TABLE Nek328Bup (
  BupPnr VARCHAR(8) NOT NULL,
  BupVon TIMESTAMP NOT NULL,
  BupUhr TIMESTAMP NOT NULL,
  BupFkt INTEGER NOT NULL,
  BupBis TIMESTAMP,
  BupEnd TIMESTAMP,
  BupFfk INTEGER,
  BupTvo INTEGER,
  BupTbi INTEGER,
  BupAvo INTEGER,
  BupAbi INTEGER,
  BupWzv INTEGER,
  BupWzb INTEGER,
  BupSta INTEGER,
  BupDat TIMESTAMP,
  BupErf VARCHAR(20),
  PRIMARY KEY (BupPnr, BupVon, BupUhr, BupFkt)
);
