-- Shared schema NEKBASIS: calendar and client records.

CREATE TABLE Nek133Bak (
  BakDtm TIMESTAMP NOT NULL PRIMARY KEY,
  BakWtg INTEGER,
  BakTag INTEGER
);

-- No unique key on MndSch: a second row of one schema must make the
-- single-row read of the client fail, as it does on a live system.
CREATE TABLE Nek112Mnd (
  MndSch VARCHAR(20),
  MndKon INTEGER,
  MndBiv INTEGER,
  MndNum VARCHAR(5),
  MndSto VARCHAR(5)
);
