#pragma once

// Where the practice of a class lives: a shared folder of snapshots, or a PostgreSQL server.
// Both behind this one interface, chosen by the location's form. Nothing is sent unless a
// student's trainer calls publish(), which it does only when the student turned publishing on.

#include "StudentRecord.h"

#include <QString>

#include <memory>

namespace orvik3::practice {
class ReviewLog;
}

namespace orvik3::school {

class ClassStore
{
public:
    virtual ~ClassStore() = default;

    // "postgresql://user[:password]@host[:port]/database[?connect_timeout=N]" (or
    // "postgres://") is a server; anything else a folder. Nothing is connected or read yet.
    static std::unique_ptr<ClassStore> open(const QString &location, QString *error);
    static bool isServer(const QString &location);

    // The location without a password, for messages.
    virtual QString name() const = 0;
    // Sends what the class does not have yet of the log under the pseudonym: the folder gets
    // a new snapshot of the whole log, the server the reviews not yet acknowledged (those it
    // already has are skipped by their keys, so a resend after a lost answer is harmless).
    virtual bool publish(practice::ReviewLog &log, const QString &pseudonym, QString *error) = 0;
    // Removes everything of the pseudonym; *removed: the snapshots or reviews removed.
    virtual bool withdraw(const QString &pseudonym, int *removed, QString *error) = 0;
    // Reads the class, summed up. A malformed snapshot or row is put into records.problems
    // and left out; false with *error only when the class cannot be read at all.
    virtual bool read(ClassRecords &records, QString *error) = 0;
};

} // namespace orvik3::school
