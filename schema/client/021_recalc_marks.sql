-- Client schema: recalculation marks, one row per person in each table. The
-- insert-or-lower and the range merge rely on a second insert failing.

CREATE TABLE Nek320Lbr (
  LbrPnr VARCHAR(8) NOT NULL PRIMARY KEY,
  LbrDtm TIMESTAMP,
  LbrSpb INTEGER
);

CREATE TABLE Nek320Lb2 (
  Lb2Pnr VARCHAR(8) NOT NULL PRIMARY KEY,
  Lb2Dvo TIMESTAMP,
  Lb2Dbi TIMESTAMP
);

CREATE TABLE Nek320Lb3 (
  Lb3Pnr VARCHAR(8) NOT NULL PRIMARY KEY,
  Lb3Dtm TIMESTAMP
);
