-- Client schema: clock bookings.

-- One booking per person, day, time and function: setting a booking's
-- function to 45 (cancelled) collides with an older cancelled booking of the
-- same person at the same time, which the cancellation relies on. BchUhr
-- carries the booking's own date with the time of day.
CREATE TABLE Nek321Bch (
  BchPnr VARCHAR(8) NOT NULL,
  BchVon TIMESTAMP NOT NULL,
  BchUhr TIMESTAMP NOT NULL,
  BchFkt INTEGER NOT NULL,
  BchBis TIMESTAMP,
  BchVws TIMESTAMP,
  BchFcd VARCHAR(3),
  BchZwt INTEGER,
  BchAbt VARCHAR(15),
  BchKst VARCHAR(30),
  BchKtr VARCHAR(6),
  BchKrt VARCHAR(4),
  BchAzt VARCHAR(5),
  BchVra VARCHAR(13),
  BchTxt INTEGER,
  BchDat TIMESTAMP,
  BchErf VARCHAR(20),
  PRIMARY KEY (BchPnr, BchVon, BchUhr, BchFkt)
);
