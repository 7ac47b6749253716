/*
 * TBackupWriter runs one write at a time on Thread and frees dropped copies on Freeing.
 */
#include "document/backup_writer.h"

#include "document/backup_copy.h"

void TBackupWriter::Start(std::string Path, std::vector<std::string> Text, std::function<void()> Written)
{
    // Any previous write is joined first, so only one thread ever sets Ok.
    Wait();
    Target = Path;
    Ok = true;
    Started = true;
    Finished.store(false, std::memory_order_release);
    // The thread owns its text and name: nothing it reads can change under it.
    Thread = std::thread([this, path = std::move(Path), text = std::move(Text), written = std::move(Written)] {
        // Ok is read only after a join in Wait.
        Ok = WriteBackupFile(path, text);
        Finished.store(true, std::memory_order_release);
        if (written)
            written();
    });
}

TBackupWriter::~TBackupWriter()
{
    // Both threads are joined before destruction.
    Wait();
    if (Freeing.joinable())
        Freeing.join();
}

void TBackupWriter::Discard(std::vector<std::string> Text)
{
    if (Text.empty())
        return;
    // A previous free is finished before the next one starts.
    if (Freeing.joinable())
        Freeing.join();
    Freeing = std::thread([text = std::move(Text)]() mutable { std::vector<std::string>().swap(text); });
}

bool TBackupWriter::Wait()
{
    if (Thread.joinable())
        Thread.join();
    return Ok;
}

bool TBackupWriter::Collect()
{
    Started = false;
    return Wait();
}
