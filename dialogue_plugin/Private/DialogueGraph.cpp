#include "Dialogue.h"

// The walk through the nodes' links. No index and no cache: every lookup scans Data from its first node,
// so a change to Data shows at the next call. Only the nodes returned are copied.

FDialogueNode UDialogue::FindNodeById(int32 inId, int32& outIndex) const
{
	outIndex = INDEX_NONE;
	for (int32 Index = 0; Index < Data.Num(); ++Index)
	{
		if (Data[Index].id == inId)
		{
			outIndex = Index;
			return Data[Index];
		}
	}
	return FDialogueNode();
}

FDialogueNode UDialogue::GetFirstNode()
{
	int32 Index;
	const FDialogueNode EntryNode = FindNodeById(0, Index);
	if (EntryNode.Links.Num() == 0)
	{
		return FDialogueNode();
	}
	return FindNodeById(EntryNode.Links[0], Index);
}

TArray<FDialogueNode> UDialogue::GetNextNodes(FDialogueNode Node)
{
	TArray<FDialogueNode> NextNodes;
	NextNodes.Reserve(Node.Links.Num());
	for (const int32 Link : Node.Links)
	{
		int32 Index;
		NextNodes.Add(FindNodeById(Link, Index));
	}
	return NextNodes;
}
